/*
 * Declares the club card, which is both a popup and the handler that supplies rows to its three
 * lists. It keeps one shared club and row vectors derived from it, and a redraw refreshes them
 * together before the lists ask for anything.
 */
#pragma once

#include "engine/controls/Toggle.h"
#include "foundation/model/Club.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/ItemList.h"
#include "foundation/widgets/Photo.h"
#include "foundation/widgets/TabImageFixer.h"

namespace spotkick::view {

/// A club's card: the live home of the player's own club, and the place to join any other.
class ClubDetailPopup : public BasePopup, public IItemListRecycleHandler {
public:
    using BasePopup::show;
    void show(const std::string& clubId, PopupOptions options);

private:
    // Tells the lists apart in the two callbacks below. It is unscoped, so its values compare
    // directly with the plain integer id.
    enum ListId { Members, Feeds, JoinRequests };

    void onClubDataReceive(bool success, std::shared_ptr<model::Club> club);
    void init();
    // Swaps in the live club if it is the player's own and already has members; otherwise the card
    // keeps its current one.
    void followOwnClub();
    void followOwnRole();
    // The one entry for redrawing: it refreshes the data and then calls the three methods below in
    // turn.
    void updateVisual();
    void showControls();
    void showCard();
    void showLists();
    void requestNotifControl();
    void joinBtnHandler();
    void onJoinClub(bool success);
    void cancelJoinBtnHandler();

    int getListItemCount(int listId) override;
    // The index refers to the vector of the given list, and is not checked against its size.
    Node& getListItem(int listId, int index, Node* itemWillUpdate) override;

    Child<> canvasGroup{this, "canvasGroup"};
    Child<Button> editBtn{this, "editBtn"};
    Child<Button> actionBtn{this, "actionBtn"};
    Child<CustomButton> joinBtn{this, "joinBtn"};
    Child<CustomButton> cancelJoinBtn{this, "cancelJoinBtn"};
    Child<TabImageFixer> tabGroup{this, "tabGroup"};
    Child<Toggle> membersTab{this, "membersTab"};
    Child<Toggle> feedsTab{this, "feedsTab"};
    Child<Toggle> requestsTab{this, "requestsTab"};
    Child<> membersPanel{this, "membersPanel"};
    Child<> feedsPanel{this, "feedsPanel"};
    Child<> requestsPanel{this, "requestsPanel"};
    Child<ItemList> memberList{this, "memberList"};
    Child<ItemList> feedList{this, "feedList"};
    Child<ItemList> requestList{this, "requestList"};
    Child<Text> clubNameTxt{this, "clubNameTxt"};
    Child<Text> clubSloganTxt{this, "clubSloganTxt"};
    Child<Text> clubScoreTxt{this, "clubScoreTxt"};
    Child<Text> clubMemberTxt{this, "clubMemberTxt"};
    Child<Text> seasonLevelTxt{this, "seasonLevelTxt"};
    Child<ClubLogo> clubLogo{this, "clubLogo"};
    Child<> requestNotif{this, "requestNotif"};

    // Null until the fetch succeeds. For the player's own club it later points to the live object
    // that the data proxy shares.
    std::shared_ptr<model::Club> _club;
    // Copies made at each redraw, so a change in the live club reaches the rows with the next one.
    std::vector<model::ClubMember> _members;
    std::vector<model::ClubFeedItem> _feeds;
    std::vector<model::ClubMember> _joinRequests;
    /// The player's role as last drawn; none for a visitor.
    std::optional<model::ClubMemberRole> shownRole;
};

} // namespace spotkick::view
