/*
 * Plays the club features through the game's own screens while a second player acts directly on
 * the server. Setup gives both players gold and the club features, then each test taps through
 * popups and lists and compares what is shown with the player's state. The second player's calls
 * are followed by settling, so that their effects reach the open screens before the next check.
 * Together the tests cover founding, joining, roles, requests, invitations, challenges and
 * leaving.
 */
#include "foundation/text/Translate.h"
#include "foundation/widgets/ItemList.h"
#include "online/ServerConnector.h"
#include "platform/links/ExternalLinks.h"
#include "server/matches/MatchSettlement.h"
#include "shell/LinkManager.h"
#include "tests/support/Scenario.h"

namespace spotkick::test {
namespace {

using namespace model;
using namespace view;
using server::Account;

class ClubScenario : public Scenario {
protected:
    static constexpr int kPurse = 5000;

    void SetUp() override {
        startGame();
        // Applied to both accounts, since either player may be the one who founds or joins.
        const auto equip = [](Account account) {
            account.game().golds = kPurse;
            account.game().unlockedFeatures.ClubCreate = account.game().unlockedFeatures.ClubJoin = true;
        };
        editPlayer(equip);
        withAccount(other().uid(), equip);
    }

    static const UserGameState& player() { return DataProxy::gameState(); }

    // Typing adds to what the field already holds, which the tests use to complete a text that was
    // too short.
    void fillIn(std::string_view input, std::string text) {
        tap(input);
        type(std::move(text));
    }
    void tapAndSettle(std::string_view path) {
        tap(path);
        settle();
    }
    void openForm() {
        tap("buttons/clubBtn");
        tap("createClubBtn");
        waitFor(PopupType::ClubCreate);
    }

    std::vector<Node*> rowsOf(std::string_view list) { return waitFor(list).get<ItemList>()->getAllItems(); }
    void tapRow(std::string_view list, int index) {
        wait(1);
        tap(*rowsOf(list).at(index)->find("btn"));
    }
    // The order of rows is not fixed, so the first name decides which of the two members is the
    // other one. This suits a list of two.
    void tapOtherMember() {
        const bool ownRowIsFirst = textOf("memberList/nameTxt") == ownTeam().name;
        tapRow("memberList", ownRowIsFirst ? 1 : 0);
    }

    /// The other player founds a club; gives its id.
    std::string otherFounds(const char* isPrivate) {
        // The reply holds the club as a string of JSON inside JSON, so it has to be parsed a
        // second time before the id can be read.
        const Json reply = other().call(
            "createclub",
            {{"name", "Red Kites"}, {"slogan", "Fly high"}, {"tag", "RK"}, {"logo", "3"}, {"isPrivate", isPrivate}});
        return parseJson(reply["club"].get<std::string>())["info"]["id"];
    }
    void otherCalls(const std::string& function, const std::string& clubId, platform::Form form = {}) {
        // The club and the tested player's own id and database are added to every call, behind the
        // fields the caller gave, so a call that needs more passes just the extras.
        form.insert(form.end(), {{"clubId", clubId}, {"fid", uid()}, {"userdb", ownTeam().userdb}});
        EXPECT_EQ(other().errorOf(function, form), "") << function;
        // A new role or membership is heard of first, and the club's members after that.
        settle();
        settle();
    }
};

TEST_F(ClubScenario, ACaptainFoundsAClubEditsItAndRunsIt) {
    openForm();
    // Each first text is below the minimum in its alert, such as the 3 characters of "<b>" against
    // 4, and the rest is then typed behind it. A field is valid before the next is tried, so each
    // alert can come only from the field under test.
    for (const auto& [input, shortText, rest, alert] :
         {std::tuple{"nameInput", "<b>", "Otters", Translate("CLUB_NAME_LENGTH_SHORT", 4)},
          std::tuple{"sloganInput", "We ", "float", Translate("CLUB_SLOGAN_LENGTH_SHORT", 4)},
          std::tuple{"tagInput", "O", "T", Translate("CLUB_TAG_LENGTH_SHORT", 2)}}) {
        fillIn(input, shortText);
        tap("saveBtn");
        EXPECT_EQ(textOf("descTxt"), alert);
        tap("Alert/okBtn");
        fillIn(input, rest);
    }
    tap("browseBtn");
    wait(1);
    tap("logoScroll/item4/btn");
    tap("logoOkBtn");
    wait(1);
    EXPECT_FALSE(isShown("blackOutImg"));
    tapAndSettle("saveBtn");

    waitFor("editBtn");
    // The creation form must be gone, leaving the club's own popup.
    EXPECT_EQ(BasePopup::popups().size(), 1U);
    // The name's angle brackets must appear as typed and not act as markup.
    EXPECT_EQ(textOf("clubNameTxt"), "[OT] <b>Otters");
    EXPECT_EQ(DataProxy::club()->info.logo, 4);
    EXPECT_EQ(player().golds, kPurse - DataProxy::config().clubCreateRequires.golds);

    tap("editBtn");
    // Added to the saved "We float", which shows that the edit form opens filled in.
    fillIn("sloganInput", " on");
    // Changes how the club is joined. The other player's calls below depend on it, as they must
    // arrive as requests and not as memberships.
    tap("joinTypeOption/rightBtn");
    tapAndSettle("saveBtn");
    EXPECT_EQ(textOf("clubSloganTxt"), "We float on");
    // Editing the slogan must leave the logo chosen at the founding as it was.
    EXPECT_EQ(DataProxy::club()->info.logo, 4);

    tap("requestsTab");
    // Rejecting comes first because it leaves the club at one member, so the same player can ask
    // again and be accepted in the second round.
    for (const char* answer : {"rejectBtn", "acceptBtn"}) {
        EXPECT_EQ(textOf("clubMemberTxt").substr(0, 2), "1/");
        otherCalls("joinclub", player().clubId);
        EXPECT_EQ(textOf("requestNotif"), "1");
        tapAndSettle(answer);
        EXPECT_FALSE(isShown("requestNotif"));
        EXPECT_TRUE(isShown("requestList/empty"));
    }

    tap("membersTab");
    tapOtherMember();
    tapAndSettle("assignViceCaptainRoleBtn");
    EXPECT_TRUE(DataProxy::club()->isViceCaptain(other().uid()));

    tapOtherMember();
    tap("removeBtn");
    tapAndSettle("yesBtn");
    EXPECT_EQ(rowsOf("memberList").size(), 1U);
    // The removal must reach the removed player's own record and not just the club's list.
    EXPECT_EQ(other().state("gameState/clubId"), "");

    // The win is settled on the server, and its level-up panel has to be skipped before the tabs
    // can be tapped.
    editPlayer([](Account account) { applyMatchResult(account, {MatchOutcome::Win, {2, 0}, "room", "Rival"}); });
    tap("levelupPanel/skipBtn");
    tap("feedsTab");
    EXPECT_EQ(rowsOf("feedList").size(), 4U);
}

TEST_F(ClubScenario, APlayerJoinsAPublicClubIsPromotedLiveAndLeaves) {
    // A public club, so joining takes effect at once without a request.
    const std::string club = otherFounds("0");
    tapAndSettle("buttons/clubBtn");
    tapRow("list", 0);
    tapAndSettle("joinBtn");

    waitFor("feedsTab");
    EXPECT_EQ(BasePopup::popups().size(), 1U);
    EXPECT_EQ(rowsOf("memberList").size(), 2U);
    // A plain member has no requests tab. Role 1 brings it below, and role 2 takes its list away
    // while it is open.
    EXPECT_FALSE(isShown("requestsTab"));

    otherCalls("assignmemberrole", club, {{"memberRole", "1"}});
    EXPECT_EQ(rowsOf("memberList").size(), 2U);
    tap("requestsTab");
    otherCalls("assignmemberrole", club, {{"memberRole", "2"}});
    EXPECT_FALSE(isShown("requestList"));

    // The other member's entry is opened first, so that the member leaves while it is being looked
    // at.
    tapOtherMember();
    otherCalls("leaveclub", club);
    EXPECT_EQ(rowsOf("memberList").size(), 1U);
    EXPECT_TRUE(isShown("editBtn")) << "the last member inherits the armband";
    tapAt({-900, -500});

    tap("canvasGroup/actionBtn");
    tap("leaveBtn");
    tapAndSettle("yesBtn");
    EXPECT_TRUE(BasePopup::popups().empty());
    EXPECT_EQ(player().clubId, "");
}

TEST_F(ClubScenario, ARequestToAPrivateClubIsWithdrawnSentAgainAndAccepted) {
    const std::string club = otherFounds("1");
    tapAndSettle("buttons/clubBtn");
    // Asks, withdraws and asks again, which leaves one request pending. After each answer neither
    // button may remain until the row is tapped anew.
    for (const char* button : {"joinBtn", "cancelJoinBtn", "joinBtn"}) {
        tapRow("list", 0);
        tapAndSettle(button);
        EXPECT_FALSE(isShown("joinBtn") || isShown("cancelJoinBtn")) << button;
        tap("ClubDetail/closeBtn");
    }

    tapRow("list", 0);
    waitFor("cancelJoinBtn");
    otherCalls("joinclubaccept", club);
    // The members come with the club's live data, which the membership opens: a loaded machine takes a while to
    // deliver it, and the frames of a settle do not.
    waitUntil([this] {
        const Node* members = find("memberList");
        // The list may not exist yet, so the pointer is tested before its rows are counted.
        return members && members->get<ItemList>()->getAllItems().size() == 2;
    });
    EXPECT_FALSE(isShown("cancelJoinBtn") || isShown("createClubBtn"));

    otherCalls("kickfromclub", club);
    // Being removed must close the open club popup without a tap from the player.
    waitUntil([] { return !BasePopup::getPopupByType(PopupType::ClubDetail); });
    EXPECT_TRUE(canTouch("createClubBtn"));
}

TEST_F(ClubScenario, WordOfBeingAcceptedLeadsFromTheInboxToTheClub) {
    const std::string club = otherFounds("1");
    // The request goes straight through the back end, as the path through the screens is not what
    // this test is about.
    net::backEnd().callJoinClub(club, {});
    settle();
    // Messages are listed newest first, and the welcome gift is there already.
    passTime(1);
    otherCalls("joinclubaccept", club);

    tapAndSettle("inboxBtn");
    wait(1);
    // Row 0 is the newest message, the acceptance, because time was moved on before it was sent.
    tap(*rowsOf("msgList").at(0)->find("actionBtn"));
    waitFor("feedsTab");
    EXPECT_EQ(textOf("clubNameTxt"), "[RK] Red Kites");

    tap("ClubDetail/closeBtn");
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(ClubScenario, ALinkLeadsIntoAClubWhoseMembersCanBeVisitedAndChallenged) {
    const std::string club = otherFounds("0");
    // The player borrows the club's id just long enough to make the link and is clubless again
    // when it arrives.
    DataProxy::gameState().clubId = club;
    const std::string link = shell::LinkManager::createInviteClubLink();
    DataProxy::gameState().clubId.clear();

    platform::ExternalLinks::instance().receive(link);
    tapAndSettle("Alert/okBtn");
    tapAndSettle("buttons/clubBtn");
    EXPECT_EQ(textOf("clubNameTxt"), "[RK] Red Kites");

    tapOtherMember();
    tapAndSettle("ClubMember/profileBtn");
    tap("UserProfile/leaveBtn");
    tapOtherMember();
    tap("ClubMember/challengeBtn");
    waitFor(ScreenType::Match);
    EXPECT_TRUE(BasePopup::popups().empty());
    // The challenge must reach the other player's inbox on the server, with "rn" and the
    // challenger's uid in its text.
    EXPECT_NE(other().state("inboxState/messages").dump().find("rn" + uid()), std::string::npos);
}

TEST_F(ClubScenario, ALockedFeatureOrAnEmptyPurseSendsNothing) {
    otherFounds("0");
    // Undoes part of the setup: founding is locked again but joining stays unlocked, so the join
    // below can be stopped by the lack of gold alone.
    editPlayer([](Account account) {
        account.game().golds = 0;
        account.game().unlockedFeatures.ClubCreate = false;
    });
    tapAndSettle("buttons/clubBtn");
    tap("createClubBtn");
    tap("Alert/okBtn");
    EXPECT_FALSE(BasePopup::getPopupByType(PopupType::ClubCreate));

    tapRow("list", 0);
    tapAndSettle("joinBtn");
    waitFor(PopupType::ResourceRequire);
    EXPECT_EQ(player().clubId, "");
}

} // namespace
} // namespace spotkick::test
