/*
 * Lays all levels out along a scrolling road and keeps only a window of them drawn. The road is
 * built once in show, and updateVisual then sets the bars, scrolls to the player and redraws the
 * window, on opening and after every save. Between saves, each fixed step moves the window along
 * with the scroll offset.
 */
#include "screens/home/levels/LevelProgressPopup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/LevelProgress.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/HelperFunctions.h"
#include "shell/Tours.h"

namespace spotkick::view {
namespace {

using namespace model;

// The distance from one item to the next, which also turns a scroll offset into a level.
constexpr float kLevelWidth = 400;
/// The room beyond the last level. With this much, the level after the player's always opens in full view.
constexpr float kRunOut = 584;
constexpr int kMostItemsShown = 7;
/// The road opens with this many levels behind the player's in view.
constexpr int kLevelsBehind = 3;
constexpr int kAnimatedLevelsAhead = 6;
constexpr float kSecondsBetweenItems = 0.08f;

const Scene scene{"LevelProgress", [] { openPopup(PopupType::LevelProgress); }};

} // namespace

SPOTKICK_COMPONENT(LevelProgressPopup);

void LevelProgressPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    leaveBtn->onClick.connect([this] { remove(); });
    itemSample->setActive(false);
    // The road comes first, because updateVisual counts its items and scrolls along its length.
    buildRoad();
    updateVisual();
    DataProxy::instance().onGameStateSaved.connect(*this, &LevelProgressPopup::updateVisual);
}

void LevelProgressPopup::buildRoad() {
    const int levelCount = static_cast<int>(DataProxy::gameData().levels.size());
    // The length counts the gaps between levels, not the levels: 30 levels have 29 gaps and make
    // 11600.
    const float length = kLevelWidth * (levelCount - 1);
    road->setSize(0, length);
    scroll->content().setSize(0, road->anchoredPosition().x + length + kRunOut);

    // While a tour is running, the items appear at once without their entrance effect.
    const bool showListAnim = !shell::Tours::isRunning();
    int animated = 0;
    for (int level = 0; level < levelCount; ++level) {
        Node& item = itemSample->clone(*road);
        item.name = "item" + std::to_string(level);
        item.setAnchoredPosition({kLevelWidth * level, itemSample->anchoredPosition().y});
        allItems.emplace_back(item.get<LevelProgressListItem>())->init(level);
        const int ahead = level - ownTeam().level;
        // For a player at level 10, items 7 to 16 come in one after another, 0.08 seconds apart.
        // Each starts out transparent so that it is not seen before its turn.
        if (showListAnim && ahead >= -kLevelsBehind && ahead <= kAnimatedLevelsAhead) {
            item.opacity = 0;
            showItemCreationEffect(item, kSecondsBetweenItems * animated++);
        }
    }
    // Settles the new sizes and positions before updateVisual scrolls by them.
    stage().layOut();
}

void LevelProgressPopup::updateVisual() {
    const TeamInfoData& team = ownTeam();
    const float lastLevel = std::ssize(allItems) - 1;
    titleTxt->setText(TranslateUpper("LEVEL") + " " + std::to_string(team.level + 1));
    fanTxt->setText(ToFormatedDigit(team.fans));
    totalLevelFanTxt->setText(ToFormatedDigit(getRequiredFansForLevel(team.level + 1)));
    // With 21 items the last level is 20, so level 5 fills a quarter. The lower bound of 1 avoids
    // a division by zero when there is a single level.
    totalBar->fill = team.level / std::max(lastLevel, 1.0f);
    currProgressBar->setAnchoredPosition({kLevelWidth * team.level, currProgressBar->anchoredPosition().y});
    currBar->fill = getLevelBarValue(team.fans, team.level);
    if (AvatarItemData::byId(team.avatarId))
        headImg->setPicture("avatar/" + std::to_string(team.avatarId) + "/HEAD");
    // Position 0 is the start of the road and 1 its end. With a last level of 23, level 13 gives
    // 10 / 20, or halfway, and levels 0 to 3 all stay at the start.
    scroll->setNormalizedPosition(std::max(team.level - kLevelsBehind, 0) / std::max(lastLevel - kLevelsBehind, 1.0f));
    checkItemsToShow(Redraw::Always);
}

void LevelProgressPopup::checkItemsToShow(Redraw redraw) {
    // The left edge of the view, measured along the road. With an edge at 1100 and items 360 wide,
    // (1100 - 180) / 400 is 2.3, so the window starts at level 3 and ends at level 9.
    const float leftEdge = scroll->offset() - road->anchoredPosition().x;
    // Level 0 is where the road starts, and has no reward.
    const int first = std::max(static_cast<int>(std::ceil((leftEdge - itemSample->size().x / 2) / kLevelWidth)), 1);
    for (int level = 0; level < std::ssize(allItems); ++level) {
        if (level >= first && level < first + kMostItemsShown)
            allItems[level]->show(redraw);
        else
            allItems[level]->hide();
    }
}

} // namespace spotkick::view
