/*
 * Takes friend invitations, gifts, shared links and challenges through the screens, with a second
 * player at the other end. In FriendsScenario that player has no screens: it acts through direct
 * calls to the server, and its account is read there. ChallengeScenario needs two running games,
 * so it builds on Duel and drives the second one through asRival. Changes made by the other player
 * arrive with a delay, which is why the scenarios wait for the local friend state before they go
 * on.
 */
#include "engine/text/Text.h"
#include "engine/window/Device.h"
#include "foundation/text/Translate.h"
#include "foundation/widgets/ItemList.h"
#include "match/rules/Match.h"
#include "online/ServerConnector.h"
#include "platform/links/ExternalLinks.h"
#include "tests/support/Duel.h"

namespace spotkick::test {
namespace {

using namespace view;
using model::DataProxy;
using model::ownTeam;
using server::Account;

// Holds markup and an ampersand on purpose: wherever the name goes into a text without being
// escaped, the result would differ from what is expected.
constexpr const char* kFriendName = "<b>Ana</b> & Co";

class FriendsScenario : public Scenario {
protected:
    FriendsScenario() {
        startGame();
        // More fans than the player, so that the friend heads the list.
        withAccount(other().uid(), [](Account account) {
            account.team().name = kFriendName;
            account.team().fans = 5;
        });
    }

    static const model::UserFriendsState& friends() { return DataProxy::userState().friendsState; }

    /// The other player calls a function about this one.
    void otherCalls(const std::string& function, platform::Form form = {}) {
        // The fields common to these calls are added behind the ones passed in. The fid and userdb
        // point at this player, while the name and logo describe the caller.
        form.insert(form.end(), {{"fid", uid()}, {"userdb", ownTeam().userdb}, {"name", kFriendName}, {"logo", "1"}});
        // A failed ASSERT leaves this helper only, and the scenario carries on after it.
        ASSERT_EQ(other().errorOf(function, form), "") << function;
    }
    // Ends on the friends tab with the friend listed, which is what chooseFromMenu needs to find a
    // row to tap.
    void becomeFriends() {
        otherCalls("invitefriend");
        tap("friendsBtn");
        tap("invitesTabBtn");
        tap("acceptInviteBtn");
        // The tap merely sends the acceptance. The list is shown after the friend has arrived in
        // the local state.
        waitUntil([] { return friends().friendList.size() == 1; });
        tap("friendsTabBtn");
        settle();
    }
    void chooseFromMenu(const std::string& button) {
        tap("friendList/btn");
        tap("UserMenu/" + button);
    }
    int othersGifts() { return other().state("friendsState/giftReceivedCount"); }
};

TEST_F(FriendsScenario, APlayerFoundByShortIdIsInvitedSeenOnlineAndRemoved) {
    // Puts the other player on the relay, so that the friend can be seen as online further down.
    other().connectRelay();
    tap("friendsBtn");
    tap("playerIdInput");
    type(other().state("infoState/shId"));
    tap("findFriendBtn");
    tap("addFriendBtn");
    settle();
    // The name is escaped before it goes into the message, and plainText then resolves the markup,
    // so the comparison is with what the player reads.
    EXPECT_EQ(textOf("notifBar/txt"), plainText(Translate("FRIEND_INVITE_SENT", escapeMarkup(kFriendName))));
    EXPECT_EQ(textOf("UserProfile/nameTxt"), kFriendName);

    otherCalls("acceptfriend", {{"accept", "1"}});
    waitFor("UserProfile/giftBtn");
    tap("leaveBtn");
    waitUntil([] { return friends().friendList.size() == 1 && friends().friendList[0].isOnline; });
    EXPECT_EQ(textOf("friendList/nameTxt"), kFriendName);
    EXPECT_TRUE(waitFor("friendList/btn").find("onlineIcon")->activeSelf());

    chooseFromMenu("removeBtn");
    tap("yesBtn");
    waitFor("noFriends");
    // The removal must reach the friend's side too, not just this player's list.
    withAccount(other().uid(), [](Account account) { EXPECT_TRUE(account.friends().friends.empty()); });
}

TEST_F(FriendsScenario, AnUnknownIdLeavesNoCardAndARejectedInvitationGoes) {
    otherCalls("invitefriend");
    tap("friendsBtn");
    tap("playerIdInput");
    type("NOBODY");
    tap("findFriendBtn");
    tap("okBtn");
    // Closing the alert has to leave nothing behind it, such as an empty profile card for the
    // unknown id.
    EXPECT_TRUE(BasePopup::popups().empty());

    EXPECT_EQ(textOf("inviteNotif"), "1");
    tap("invitesTabBtn");
    tap("rejectInviteBtn");
    waitFor("noInvites");
    EXPECT_FALSE(isShown("inviteNotif"));
    EXPECT_TRUE(friends().friendList.empty());
}

TEST_F(FriendsScenario, AGiftIsGivenBackOnceAndGiftsAddUpToAChest) {
    becomeFriends();
    otherCalls("sendfriendgift", {{"msgKey", ""}});
    waitUntil([] { return friends().giftReceivedCount == 1; });
    // One gift is not enough for a chest, so the claim must be answered with an alert.
    tap("giftsBtn");
    tap("claimBtn");
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("NOT_ENOUGH_GIFT_ALERT_DESC"));
    tap("okBtn");

    tap("backBtn");
    tap("inboxBtn");
    // The inbox may hold several messages whose buttons share a name. Renaming the one in the
    // friend's gift row gives the tap below a single target.
    for (const Node* row : waitFor("msgList/content").children())
        if (row->find("titleTxt")->get<Text>()->text() ==
            Translate("MESSAGE_TITLE_FRIEND_GIFT", escapeMarkup(kFriendName)))
            row->find("actionBtn")->name = "giftBackBtn";
    tap("giftBackBtn");
    settle();
    EXPECT_EQ(othersGifts(), 1);
    tap("closeBtn");

    tap("friendsBtn");
    // The gift has already been returned from the inbox, so a second one is turned away and the
    // count on the other side stays at 1.
    chooseFromMenu("sendGiftBtn");
    tap("okBtn");
    EXPECT_EQ(othersGifts(), 1);

    editPlayer([](Account account) {
        // Set to exactly what the first reward asks for, so that claiming it must bring the count
        // down to 0.
        account.friends().giftReceivedCount = account.catalogue().friendGiftRewards[0].requiresGiftAmount;
    });
    const int golds = DataProxy::gameState().golds;
    EXPECT_EQ(textOf("giftNotif"), "1");
    tap("giftsBtn");
    // Two quick taps must open one chest, which the number of popups confirms.
    doubleTap("claimBtn");
    waitFor(PopupType::Chest);
    settle();
    EXPECT_EQ(BasePopup::popups().size(), 1u);
    EXPECT_GT(DataProxy::gameState().golds, golds);
    EXPECT_EQ(friends().giftReceivedCount, 0);
}

TEST_F(FriendsScenario, AFriendMayLeaveWhileTheirMenuIsOpen) {
    becomeFriends();
    chooseFromMenu("sendGiftBtn");
    settle();
    EXPECT_EQ(othersGifts(), 1);

    // Opens the menu without choosing anything, so that it is still open when the friend goes. Its
    // profile button must then lead to a card that offers to add the player again.
    tap("friendList/btn");
    otherCalls("removefriend");
    waitFor("noFriends");
    tap("UserMenu/profileBtn");
    waitFor("addFriendBtn");
}

TEST_F(FriendsScenario, FollowingAnInvitationLinkInvitesItsSender) {
    tap("inviteBtn");
    tap("Invite/inviteBtn");
    std::string message = device::clipboardText();
    const std::string ownId = DataProxy::userState().infoState.shId;
    // The link carries this player's own id, which is swapped for the other's to make it look as
    // if they had sent it. If the id were not in the text, find would return npos and replace
    // would throw.
    message.replace(message.find(ownId), ownId.size(), other().state("infoState/shId").get<std::string>());

    platform::ExternalLinks::instance().receive(message);
    waitFor(PopupType::Alert);
    // The invitation is stored with the player who receives it, under the id of the one who
    // followed the link.
    withAccount(other().uid(), [](Account account) { EXPECT_TRUE(account.friends().invites.contains(uid())); });
}

TEST_F(FriendsScenario, AFriendWhoHasNotComeIsWaitedForByAButtonThatSaysSo) {
    tap("friendsBtn");
    tap("challengeBtn");
    tap("shareBtn");
    waitFor(ScreenType::Match);
    // Goes just past a minute, after which the question has to be there.
    wait(61);
    waitFor(PopupType::Alert);
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("FRIEND_NOT_HERE_YET"));
    EXPECT_EQ(textOf("Alert/yesBtn"), TranslateUpper("WAIT"));
    // The literal also pins the English wording, which a comparison with the translation alone
    // would let change.
    EXPECT_EQ(textOf("Alert/yesBtn"), "WAIT");
    EXPECT_EQ(textOf("Alert/noBtn"), "LEAVE");

    tap("Alert/yesBtn");
    wait(1);
    // Choosing to wait closes the question and goes on searching; it does not leave the match
    // screen.
    EXPECT_EQ(BasePopup::getPopupByType(PopupType::Alert), nullptr);
    EXPECT_TRUE(isShown("searchTxt"));
}

class ChallengeScenario : public Duel {
protected:
    // Reaching the match screen is not enough, as a player can be there while still searching.
    // Both sides must be online in a friendly, and this side must then be playing against the
    // rival it invited, with no popup left open.
    void expectBothInOneFriendly() {
        onBoth([this] {
            waitFor(ScreenType::Match);
            expectSoon("the friend", [] { return match().isOnline() && game::Match::isFriendlyMatch(); });
        });
        waitFor(model::MatchStateEnum::PLAYING);
        EXPECT_EQ(match().getMyRival().info.userId, rivalUid);
        EXPECT_TRUE(BasePopup::popups().empty());
    }
};

TEST_F(ChallengeScenario, AFriendAcceptsFromTheBanner) {
    net::backEnd().callInviteFriend(ownTeam().userdb, rivalUid);
    settle();
    asRival([this] {
        tap("friendsBtn");
        tap("invitesTabBtn");
        tap("acceptInviteBtn");
        tap("friendsTabBtn");
        // The row is fetched by index below, so the list must not be empty by then.
        waitUntil([] { return !DataProxy::userState().friendsState.friendList.empty(); });
        settle();
        wait(1);
        tap(*find("friendList")->get<ItemList>()->getItemByIndex(0)->find("btn"));
        tap("UserMenu/challengeBtn");
    });
    // Another notice may occupy the bar first, so the wait is for a button that can be touched and
    // also reads as the acceptance.
    expectSoon("the banner", [this] {
        return canTouch("notifBar/actionBtn") && textOf("notifBar/actionBtn") == TranslateUpper("ACCEPT");
    });
    tap("notifBar/actionBtn");
    expectBothInOneFriendly();
    // Accepting from the banner must use up the challenge, or it could be accepted again from the
    // inbox.
    for (const auto& [key, message] : DataProxy::userState().inboxState.messages)
        EXPECT_NE(message->type, model::InboxMessageType::MatchChallenge);
}

TEST_F(ChallengeScenario, AnybodyAcceptsByFollowingTheSharedLink) {
    // The rival's clipboard is read on its own side and comes back as the result of asRival. The
    // rival is in the match screen by then, so it is already waiting when the link is followed
    // here.
    platform::ExternalLinks::instance().receive(asRival([this] {
        tap("friendsBtn");
        tap("challengeBtn");
        tap("shareBtn");
        waitFor(ScreenType::Match);
        return device::clipboardText();
    }));
    expectBothInOneFriendly();
}

} // namespace
} // namespace spotkick::test
