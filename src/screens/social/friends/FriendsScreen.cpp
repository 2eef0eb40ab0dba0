/*
 * Shows the player's friends and the invitations received in two tabs that share one list
 * delegate. updateVisual copies the shared user state into the screen's own vectors, and the lists
 * read those vectors through getListItemCount and getListItem. It runs at the end of show and
 * again whenever the game state is saved or the online friends are updated. Sort buttons rearrange
 * a copy, never the stored list. The scenes near the top open the screen in prepared states.
 */
#include "screens/social/friends/FriendsScreen.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/HelperFunctions.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "screens/social/friends/FriendScreenListItem.h"
#include "screens/social/profile/UserProfilePopup.h"
#include "shell/FriendManager.h"

namespace spotkick::view {

using namespace model;

namespace {

enum ListId { kFriendList, kInviteList };
constexpr int kSecondsBetweenRefreshes = 600;

// Two friends with the same status count as equal, so the stable sort leaves them in the order of
// the friend list.
bool onlineFirst(const Friend& a, const Friend& b) {
    return a.isOnline && !b.isOnline;
}

bool byName(const Friend& a, const Friend& b) {
    return sortsBefore(a.name, b.name);
}

bool mostFansFirst(const Friend& a, const Friend& b) {
    return a.fans > b.fans;
}

// The row counts as online, so a sort by status places the player after the friends who are online
// and before the others.
Friend ownRow() {
    const TeamInfoData& team = ownTeam();
    return {.name = team.name + " (" + Translate("YOU") + ")",
            .userId = team.userId,
            .userdb = {},
            .logo = team.userLogo,
            .fans = team.fans,
            .isOnline = true};
}

void refreshStaleFriends() {
    // An age of exactly 600 seconds still counts as fresh, and 601 starts an update. The time is
    // stored only on success, so a failed call does not put off the next attempt.
    if (DataProxy::timeInSeconds() - DataProxy::userState().friendsState.lastUpdateTime <= kSecondsBetweenRefreshes)
        return;
    net::backEnd().callUpdateFriends([](bool success, const net::Reply&) {
        if (success)
            DataProxy::userState().friendsState.lastUpdateTime = DataProxy::timeInSeconds();
    });
}

Node& openFriends() {
    openScreen(ScreenType::Friends);
    return BaseScreen::currentScreen()->node();
}

Node& openWithNobody() {
    DataProxy::userState().friendsState = {};
    return openFriends();
}

void showInvitesTab(const Node& screen) {
    screen.find("invitesTabBtn")->get<Toggle>()->setOn(true);
}

const Scene scene{"Friends", openFriends};
const Scene emptyScene{"FriendsEmpty", openWithNobody};
const Scene invitesScene{"FriendsInvites", [] { showInvitesTab(openFriends()); }};
const Scene noInvitesScene{"FriendsInvitesEmpty", [] { showInvitesTab(openWithNobody()); }};
const Scene menuScene{"UserMenu", [] {
                          auto& list = *openFriends().find("friendList")->get<ItemList>();
                          list.after(1, [&list] { list.getItemByIndex(0)->find("btn")->get<Button>()->click(); });
                      }};

} // namespace

SPOTKICK_COMPONENT(FriendsScreen);

void FriendsScreen::show() {
    BaseScreen::show();
    refreshStaleFriends();
    // The delegate tells the two lists apart by id alone, so the ids must be set before a list
    // asks for rows.
    friendList->id = kFriendList;
    inviteList->id = kInviteList;
    connectTab(*friendsTabBtn, *friendsPanel, *friendList);
    connectTab(*invitesTabBtn, *invitesPanel, *inviteList);
    connectButtons();
    net::NetClientManager::instance().onOnlineFriendsUpdated.connect(*this, &FriendsScreen::updateVisual);
    DataProxy::instance().onGameStateSaved.connect(*this, &FriendsScreen::updateVisual);
    friendsTabBtn->setOn(true);
    updateVisual();
}

void FriendsScreen::connectTab(Toggle& tab, Node& panel, ItemList& list) {
    list.listDelegate = this;
    tab.onValueChanged.connect([&panel, &list](bool on) {
        panel.setActive(on);
        if (on)
            list.showItems();
    });
}

void FriendsScreen::connectButtons() {
    backBtn->onClick.connect([] { openScreen(ScreenType::Main); });
    giftsBtn->onClick.connect([] { openScreen(ScreenType::FriendGift); });
    findFriendBtn->onClick.connect(*this, &FriendsScreen::findFriend);

    // The handler keeps the bare pointer, so a label must be a string literal or live as long as
    // the button.
    const auto opens = [](const char* label, PopupType type) {
        return [label, type] {
            AnalyticsManager::ButtonLog(label);
            openPopup(type, {.animate = true, .hideOtherPopupus = true});
        };
    };
    shareInviteBtn->onClick.connect(opens("invite", PopupType::Invite));
    challengeBtn->onClick.connect(opens("challenge", PopupType::Challenge));

    statusSortBtn->onClick.connect([this] { sortFriends(onlineFirst); });
    nameSortBtn->onClick.connect([this] { sortFriends(byName); });
    fanSortBtn->onClick.connect([this] { sortFriends(mostFansFirst); });
}

void FriendsScreen::findFriend() {
    AnalyticsManager::ButtonLog("findfriends");
    if (playerIdInput->isValid(CustomInputType::IdOrName))
        UserProfilePopup::create().showByShortId(playerIdInput->text());
}

void FriendsScreen::updateVisual() {
    const UserFriendsState& state = DataProxy::userState().friendsState;
    friends = state.friendList;
    friends.push_back(ownRow());
    // The old count starts at 0 and the new one is at least 1 because of the player's row, so the
    // first update always calls findFriends. Later ones do so only when the count differs, such as
    // 5 after 4.
    if (std::exchange(oldFriendsCount, friends.size()) != friends.size())
        net::NetClientManager::instance().findFriends();

    invites.clear();
    for (const auto& [userId, inviter] : state.invites)
        invites.push_back(inviter);
    std::ranges::stable_sort(invites, byName);

    showCount(*inviteNotif, static_cast<int>(invites.size()));
    showCount(*giftNotif, int{shell::FriendManager::giftLevel() >= 0});
    noInvites->setActive(invites.empty());
    // Tests the stored list, since friends always holds at least the player's row here.
    noFriends->setActive(state.friendList.empty());
    // Each update puts the list back into fan order, whichever sort was chosen before.
    sortFriends(mostFansFirst);
    if (invitesPanel->activeSelf())
        inviteList->showItems();
}

// Starts from friends each time, so ties fall back to that order and not to the previous sort.
// Fans of 10, 30 and 10 give 30, then the first 10, then the other.
void FriendsScreen::sortFriends(Order comesFirst) {
    sortedFriends = friends;
    std::ranges::stable_sort(sortedFriends, comesFirst);
    if (friendsPanel->activeSelf())
        friendList->showItems();
}

int FriendsScreen::getListItemCount(int listId) {
    return static_cast<int>((listId == kInviteList ? invites : sortedFriends).size());
}

Node& FriendsScreen::getListItem(int listId, int index, Node* itemWillUpdate) {
    if (listId == kInviteList) {
        auto& row = inviteList->createItem<FriendScreenListItem>("view/item/InviteRow", itemWillUpdate);
        row.showInvite(index, invites[index]);
        return row.node();
    }
    auto& row = friendList->createItem<FriendScreenListItem>("view/item/FriendRow", itemWillUpdate);
    row.showUser(index, sortedFriends[index]);
    return row.node();
}

} // namespace spotkick::view
