/*
 * Picks a set of five emoji by the state of the match, lists them as buttons and sends the one
 * clicked. open() fixes the set, the list calls getListItem() for its buttons, and a click ends in
 * send(), which also closes the menu.
 */
#include "match/view/TalkBubbleMenu.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "match/view/MatchScreen.h"
#include "shell/MissionEventManager.h"

namespace spotkick::view {
namespace {

constexpr Vec2 kItemSize{0, 140};

/// In the order of the sets of emoji.
enum class Mood { Cheerful, Unhappy, Triumphant };

Mood moodIn(const game::Match& match) {
    // A draw counts as Unhappy, since only a higher score is a win.
    if (match.isOver())
        return match.getMyTeam().score() > match.getMyRival().score() ? Mood::Triumphant : Mood::Unhappy;
    const bool conceded = match.state == model::MatchStateEnum::GOAL && match.starterTeam().isUserTeam;
    return conceded ? Mood::Unhappy : Mood::Cheerful;
}

} // namespace

SPOTKICK_COMPONENT(TalkBubbleMenu);

void TalkBubbleMenu::open(const game::Match& match) {
    // Unhappy is 1 and gives the words 5 to 9; Triumphant is 2 and gives 10 to 14, the last that
    // TalkBubble::kWordCount allows.
    firstWordId = static_cast<int>(moodIn(match)) * BubbleCount;
    setActive(true);
    itemList->fixedItemSize = kItemSize;
    itemList->listDelegate = this;
    itemList->showItems();
}

Node& TalkBubbleMenu::getListItem(int, int index) {
    const int wordId = firstWordId + index;
    Button& button = itemList->createItem<Button>("view/match/EmojiButton");
    // Named by place and not by word, so the first button is emoji0 in every mood.
    button.node().name = "emoji" + std::to_string(index);
    button.node().find("Image")->get<Image>()->setPicture("emoji/" + std::to_string(wordId));
    button.onClick.connect([this, wordId] { send(wordId); });
    return button.node();
}

void TalkBubbleMenu::send(int wordId) {
    AnalyticsManager::TalkBubble(wordId);
    MatchScreen::of(*this).myTalkBubble->talk(wordId);
    // Must be set before checkEvent() below, because MatchScreen::missionFacts() reports it as the
    // last smiley.
    lastUsedWordId = wordId;
    MatchScreen::of(*this).hud->showTalkBubble(false);
    shell::MissionEventManager::checkEvent(model::MissionEventType::SmileyUsed);
}

} // namespace spotkick::view
