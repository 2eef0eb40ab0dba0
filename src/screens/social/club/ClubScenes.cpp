/*
 * Registers named scenes that open the club popups in a chosen state. They get there by changing
 * the shared game state and by emitting the same events as a tap would. Scenes that act on the
 * player's own card go through onOwnCard(), which opens the card, waits for it to load and then
 * runs the action on its node.
 */
#include "engine/controls/Toggle.h"
#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "online/canned/CannedPeople.h"
#include "screens/social/club/ClubStatsPopup.h"
#include "screens/social/club/ClubSuggestPopup.h"
#include "screens/social/club/CreateClubPopup.h"
#include "screens/social/club/OpenClub.h"

namespace spotkick::view {
namespace {

using model::DataProxy;

/// Long enough for a card to have loaded its club and come to rest.
constexpr float kCardLoadSeconds = 1.2f;
// Given to scenes with a delayed step. That step runs at 1.2 s, so 2 leaves 0.8 s for its result.
constexpr float kCardSettleSeconds = 2;
// One past the player's own club, so the two can't be the same.
constexpr int kStrangeClub = net::canned::kOwnClub + 1;

// Only the id is emptied, which is enough for openOwnClub() to turn to the suggestions.
void leaveClub() {
    DataProxy::gameState().clubId.clear();
}

// The game state must hold a club id; without one, openOwnClub() opens the suggestions and not the
// card that is looked up next.
void onOwnCard(std::function<void(Node&)> action) {
    openOwnClub();
    BasePopup* card = BasePopup::getPopupByType(PopupType::ClubDetail);
    card->after(kCardLoadSeconds, [card, action] { action(card->node()); });
}

void openTab(const char* tab) {
    onOwnCard([tab](Node& card) { card.find(tab)->get<Toggle>()->setOn(true); });
}

// Empties the lists before the tab is switched on, so that the tab finds nothing to list.
void openEmptyTab(const char* tab) {
    onOwnCard([tab](Node& card) {
        DataProxy::club()->feeds.clear();
        DataProxy::club()->joinRequests.clear();
        card.find(tab)->get<Toggle>()->setOn(true);
    });
}

void openWithLongestTexts() {
    onOwnCard([](Node&) {
        model::Club& club = *DataProxy::club();
        club.info.tag = "WWWWW";
        // One text serves as both the club's name and the player's own, with markup, Greek letters
        // and wide letters in it.
        club.info.name = club.members[model::ownTeam().userId].name = "<b>WOW</b> Ωμέγα WWWWWWW";
        club.info.slogan = std::string(80, 'W');
        // Writing to the fields tells nobody, so the signal is emitted by hand for the listeners
        // to pick up the new texts.
        DataProxy::instance().onClubStateSaved.emit();
    });
}

void openStrangeCard() {
    leaveClub();
    openClub(net::canned::club(kStrangeClub).info.id);
}

void openActionMenu() {
    onOwnCard([](Node& card) { card.find("actionBtn")->get<Button>()->onClick.emit(); });
}

void openMemberMenu() {
    onOwnCard([](Node& card) {
        // Index 2 is the third row. It must not be the player's own, since a tap on that one does
        // nothing.
        card.find("memberList")->get<ItemList>()->getItemByIndex(2)->find("btn")->get<Button>()->onClick.emit();
    });
}

void openStats() {
    BasePopup::createPopup<ClubStatsPopup>(PopupType::ClubStats).show(DataProxy::club()->stats, {.animate = true});
}

void openSuggestions() {
    leaveClub();
    openOwnClub();
}

void openNoSuggestions() {
    openSuggestions();
    auto* popup = static_cast<ClubSuggestPopup*>(BasePopup::getPopupByType(PopupType::ClubSuggest));
    // Passes off an empty reply as a successful one, so the handler ends up with an empty list.
    popup->after(kCardLoadSeconds, [popup] { popup->onSuggestionsHandler(true, {}); });
}

void openBlankForm() {
    leaveClub();
    openPopup(PopupType::ClubCreate);
}

void openLogoChooser() {
    static_cast<CreateClubPopup&>(openPopup(PopupType::ClubCreate)).showLogoList(true);
}

const Scene scenes[] = {
    {"ClubDetail", openOwnClub},
    {"ClubDetailFeed", [] { openTab("feedsTab"); }, kCardSettleSeconds},
    {"ClubDetailNoFeed", [] { openEmptyTab("feedsTab"); }, kCardSettleSeconds},
    {"ClubDetailRequests", [] { openTab("requestsTab"); }, kCardSettleSeconds},
    {"ClubDetailNoRequests", [] { openEmptyTab("requestsTab"); }, kCardSettleSeconds},
    {"ClubDetailLongTexts", openWithLongestTexts, kCardSettleSeconds},
    {"ClubDetailVisitor", openStrangeCard},
    {"ClubDetailAction", openActionMenu, kCardSettleSeconds},
    {"ClubMember", openMemberMenu, kCardSettleSeconds},
    {"ClubStats", openStats},
    {"ClubSuggest", openSuggestions},
    {"ClubSuggestEmpty", openNoSuggestions, kCardSettleSeconds},
    {"ClubCreate", openBlankForm},
    {"ClubEdit", openLogoChooser},
};

} // namespace
} // namespace spotkick::view
