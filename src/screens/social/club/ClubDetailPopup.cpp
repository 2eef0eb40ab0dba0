/*
 * Loads a club and shows it as a card with tabs for members, news and join requests. Nothing is
 * drawn until the club has arrived; from then on, saved club and game states redraw the card. Each
 * redraw may first swap the fetched club for the live one, then rebuilds the three row vectors,
 * and only then sets the controls, texts and visible lists. The list callbacks read those vectors,
 * so their contents and the club always come from the same pass.
 */
#include "screens/social/club/ClubDetailPopup.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/HelperFunctions.h"
#include "online/ServerConnector.h"
#include "screens/social/club/ClubActions.h"
#include "screens/social/club/ClubDetailActionPopover.h"
#include "screens/social/club/ClubFeedListItem.h"
#include "screens/social/club/ClubMembersListItem.h"
#include "screens/social/club/ClubRequestsListItem.h"
#include "screens/social/season/Standings.h"

#include <algorithm>
#include <fmt/format.h>

namespace spotkick::view {
namespace {

using namespace model;

// No value means a visitor. The stored role belongs to the player's own club, so it must not be
// applied to another.
std::optional<ClubMemberRole> roleIn(const Club& club) {
    return isOwnClub(club.info.id) ? std::optional(DataProxy::gameState().clubRole) : std::nullopt;
}

// Rows are asked for by position, so the keyed people are copied into a vector in the map's order.
std::vector<ClubMember> listOf(const OrderedMap<std::string, ClubMember>& people) {
    std::vector<ClubMember> list;
    for (const auto& [id, person] : people)
        list.push_back(person);
    return list;
}

int seasonPointsOf(const Club& club) {
    // The record that came with the club is newer than the one from the last season board.
    if (club.seasonRecord)
        return club.seasonRecord->points;
    const auto& own = seasonOf(SeasonType::Clubs).userRecord_ClientOnly;
    // Without any record the score is 0; another club never gets the points of the player's own.
    return own && isOwnClub(club.info.id) ? own->points : 0;
}

} // namespace

SPOTKICK_COMPONENT(ClubDetailPopup);

void ClubDetailPopup::show(const std::string& clubId, PopupOptions options) {
    BasePopup::show(options);
    // Hides the content until the club arrives, as there is nothing to fill it with yet.
    hideCanvasGroup(*canvasGroup, true);
    // Only a player without a club can have a request pending, and the card needs the requests to
    // choose between joining and cancelling. For the player's own club they fill the requests tab.
    // A member of another club needs neither.
    const bool mayHaveAsked = DataProxy::gameState().clubId.empty();
    net::backEnd().callGetClubDetail(
        clubId, {.joinRequestsInclude = mayHaveAsked || isOwnClub(clubId)},
        guard([this](bool success, std::shared_ptr<Club> club) { onClubDataReceive(success, std::move(club)); }));
}

void ClubDetailPopup::onClubDataReceive(bool success, std::shared_ptr<Club> club) {
    if (!success)
        return remove();
    // Must be set before the rest, since the setup, the drawing and both saved-state handlers read
    // it without a null check.
    _club = std::move(club);
    init();
    updateVisual();
    DataProxy::instance().onClubStateSaved.connect(*this, [this] {
        if (isOwnClub(_club->info.id))
            updateVisual();
    });
    DataProxy::instance().onGameStateSaved.connect(*this, &ClubDetailPopup::followOwnRole);
}

void ClubDetailPopup::followOwnRole() {
    const auto role = roleIn(*_club);
    // Most game state saves leave the role alone and end here. A visitor compares none with none,
    // while a captain made an ordinary member differs and gets a redraw.
    if (role == shownRole)
        return;
    // The live data of a player who has been kicked out has stopped, so the card would go on listing them.
    if (role)
        updateVisual();
    else
        remove();
}

void ClubDetailPopup::init() {
    hideCanvasGroup(*canvasGroup, false);
    actionBtn->onClick.connect([this] {
        BasePopover::create<ClubDetailActionPopover>(PopoverType::ClubDetailAction).show(actionBtn->node(), *_club);
    });
    editBtn->onClick.connect([] { openPopup(PopupType::ClubCreate); });
    joinBtn->onClick.connect(*this, &ClubDetailPopup::joinBtnHandler);
    cancelJoinBtn->onClick.connect(*this, &ClubDetailPopup::cancelJoinBtnHandler);

    const std::tuple<Toggle*, Node*, ItemList*> tabs[] = {{membersTab.get(), membersPanel.get(), memberList.get()},
                                                          {feedsTab.get(), feedsPanel.get(), feedList.get()},
                                                          {requestsTab.get(), requestsPanel.get(), requestList.get()}};
    for (const auto& [tab, panel, list] : tabs) {
        list->listDelegate = this;
        tab->onValueChanged.connect([this, panel = panel](bool isOn) {
            // The panel is activated before the redraw, because lists that are not active in the
            // hierarchy are skipped there.
            panel->setActive(isOn);
            if (isOn)
                updateVisual();
        });
    }
}

void ClubDetailPopup::followOwnClub() {
    if (!isOwnClub(_club->info.id))
        return;
    net::backEnd().startListenAllClub();
    // A change of membership or role starts the live club afresh; the card keeps what it has until that has filled.
    if (const auto live = DataProxy::club(); live && live->info.id == _club->info.id && !live->members.empty()) {
        // Carries the fetched season record over to the live club, so the score keeps its newer
        // source after the swap. On later redraws both are the same object and nothing changes.
        live->seasonRecord = _club->seasonRecord;
        _club = live;
    }
}

void ClubDetailPopup::updateVisual() {
    // Comes first because it may replace the club that all the following lines read.
    followOwnClub();
    _members = listOf(_club->members);
    _joinRequests = listOf(_club->joinRequests);
    _feeds = _club->feeds;
    // Newest first; items with the same time keep their order.
    std::ranges::stable_sort(_feeds, std::greater{}, &ClubFeedItem::time);
    showControls();
    showCard();
    showLists();
}

void ClubDetailPopup::showControls() {
    // Remembered so that the next game state save can tell whether the role has changed.
    shownRole = roleIn(*_club);
    editBtn->setActive(shownRole == ClubMemberRole::Captain);
    feedsTab->setActive(shownRole.has_value());
    requestsTab->setActive(shownRole == ClubMemberRole::Captain || shownRole == ClubMemberRole::ViceCaptain);
    tabGroup->fixImages();
    requestNotifControl();
    // A tab can be selected when a change of role hides it. A vice captain reading requests who
    // loses the role is moved to the members tab, which is available to everybody.
    for (const Toggle* tab : {feedsTab.get(), requestsTab.get()})
        if (tab->isOn() && !tab->node().activeSelf())
            membersTab->setOn(true);

    const bool isFreeAgent = DataProxy::gameState().clubId.empty();
    // A player in a club sees neither button. One without a club sees cancel if their id is among
    // the requests, otherwise join.
    const bool hasAsked = _club->joinRequests.contains(ownTeam().userId);
    cancelJoinBtn->setActive(isFreeAgent && hasAsked);
    joinBtn->setActive(isFreeAgent && !hasAsked);
    joinBtn->translate(_club->info.isPrivate ? "JOIN_CLUB_REQUEST" : "JOIN_CLUB");
    joinBtn->showCost(DataProxy::config().clubJoinRequires);
}

void ClubDetailPopup::showCard() {
    const ClubInfo& info = _club->info;
    clubNameTxt->setText(Club::NameWithClubTag(info.name, info.tag));
    clubSloganTxt->setText(escapeMarkup(info.slogan));
    clubMemberTxt->setText(fmt::format("{}/{}", info.memberCount, info.memberLimit));
    clubScoreTxt->setText(std::to_string(seasonPointsOf(*_club)));
    seasonLevelTxt->setText(
        fmt::format("{} {}", TranslateUpper("SEASON_LEVEL"), seasonNumber(_club->clubSeason.level)));
    clubLogo->show(info.logo);
}

void ClubDetailPopup::showLists() {
    // Hidden lists are left alone; switching to their tab runs a redraw that fills them.
    for (ItemList* list : {memberList.get(), feedList.get(), requestList.get()})
        if (list->node().activeInHierarchy())
            list->showItems();
}

void ClubDetailPopup::requestNotifControl() {
    showCount(*requestNotif, static_cast<int>(_joinRequests.size()));
}

void ClubDetailPopup::joinBtnHandler() {
    // The feature is checked first, so a locked player gets the alert about the level and the cost
    // check does not run.
    if (requireFeature("ClubJoin", "CLUB_JOIN_LOCKED_INFO") && ResourceControl(DataProxy::config().clubJoinRequires))
        net::backEnd().callJoinClub(_club->info.id, guard([this](bool success) { onJoinClub(success); }));
}

void ClubDetailPopup::onJoinClub(bool success) {
    if (!success)
        return;
    joinBtn->setActive(false);
    const ClubInfo& info = _club->info;
    // Joining a private club only sends a request, so the card stays open and no join event is
    // counted.
    if (info.isPrivate)
        return confirm("CLUB_JOINED_REQUEST_SENT", info.name);
    // Opens a new card for the club just joined. This one is removed last, as the name still comes
    // from its club.
    enterClub(info.id);
    confirm("CLUB_JOINED_NOTIF_SUCCESS", info.name, ClubEventType::JoinPublic);
    remove();
}

void ClubDetailPopup::cancelJoinBtnHandler() {
    net::backEnd().callJoinClubCancel(_club->info.id, guard([this](bool success) {
                                          // On failure the button stays, so the player can try
                                          // again.
                                          if (success)
                                              cancelJoinBtn->setActive(false);
                                      }));
}

int ClubDetailPopup::getListItemCount(int listId) {
    switch (listId) {
    case Members: return static_cast<int>(_members.size());
    case Feeds: return static_cast<int>(_feeds.size());
    case JoinRequests: return static_cast<int>(_joinRequests.size());
    default: return 0;
    }
}

// One method serves all three lists. Each branch passes on the row offered for reuse, and the row
// is then filled again in full; an id that is neither news nor requests is treated as members.
Node& ClubDetailPopup::getListItem(int listId, int index, Node* itemWillUpdate) {
    if (listId == Feeds) {
        auto& row = feedList->createItem<ClubFeedListItem>("view/item/ClubFeedListItem", itemWillUpdate);
        row.show(_feeds[index]);
        return row.node();
    }
    if (listId == JoinRequests) {
        auto& row = requestList->createItem<ClubRequestsListItem>("view/item/ClubRequestsListItem", itemWillUpdate);
        row.show(index, _joinRequests[index], *_club);
        return row.node();
    }
    auto& row = memberList->createItem<ClubMembersListItem>("view/item/ClubMembersListItem", itemWillUpdate);
    row.show(index, _members[index], *_club);
    return row.node();
}

} // namespace spotkick::view
