/*
 * Drives the game's ServerConnector against a running server and checks the effects in the
 * callback's result, in the game's live state and in the account the server keeps. Tests arrange
 * accounts directly with editPlayer or withAccount, then mostly send calls through succeeds, which
 * lets them settle before the state is read. The other() player supplies the second side, such as
 * invites and join requests. Further tests cover signing in, loading pictures, the support mail
 * and how bursts of changes are announced.
 */
#include "core/Files.h"
#include "engine/draw/Picture.h"
#include "foundation/model/MissionStepToken.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "platform/links/ExternalLinks.h"
#include "server/functions/Call.h"
#include "server/matches/MatchSettlement.h"
#include "server/rewards/MissionFunctions.h"
#include "tests/support/Scenario.h"

#include <filesystem>

namespace spotkick::test {
namespace {

using namespace model;
using net::backEnd;
using server::Account;
using testing::ElementsAre;
using testing::HasSubstr;
using view::BasePopup;
using Connector = net::ServerConnector;

constexpr const char* kDb = "users";

/// Runs each of the connector's calls against the real server, and sees its effect arrive by the live database.
class ServerFunctions : public Scenario {
protected:
    ServerFunctions() { startGame(); }

    // Makes the callback that records a call's result. The reset happens when the callback is
    // made, so an outcome that is still empty afterwards means the callback has not run. Tests use
    // this to tell an immediate answer from one that needs the server.
    auto remember() {
        outcome.reset();
        return [this](bool success, const auto&... result) {
            outcome = success;
            (keep(result), ...);
        };
    }
    // Takes a pointer to a connector method, adds the recording callback as the last argument and
    // waits for the reply. value() throws if the callback never ran, so false means a call that
    // reported failure, not one that got lost.
    bool succeeds(auto function, const auto&... arguments) {
        (backEnd().*function)(arguments..., remember());
        settle();
        return outcome.value();
    }

    static void makeRich(Account account) {
        account.game().golds = account.game().diamonds = 100'000;
        for (const std::string_view feature : UnlockedFeatures::names())
            account.game().unlockedFeatures.unlock(feature);
    }
    static void winAMatch(Account account) {
        server::applyMatchResult(account, {MatchOutcome::Win, {.scored = 3, .conceded = 1}, "room", "Rivals"});
    }
    static UserState& state() { return DataProxy::userState(); }
    std::string otherShortId() { return other().state("infoState/shId"); }
    /// The code in the latest mail.
    std::string takeMailedCode() {
        constexpr std::string_view kKey = "emailVerifyCode=";
        // The order of a directory_iterator is unspecified, so this relies on the outbox holding
        // exactly one mail. Hence the mail is removed once read, and callers take each code before
        // the next mail is requested. With an empty outbox there would be nothing to dereference.
        const std::filesystem::path mail = *std::filesystem::directory_iterator(server.dataFolder() + "/outbox");
        const std::string text = readFile(mail).value();
        std::filesystem::remove(mail);
        const std::size_t start = text.find(kKey) + kKey.size();
        return text.substr(start, text.find_first_of(" \r\n", start) - start);
    }

    std::optional<bool> outcome;
    // reply, club and invited are overwritten only by a callback that passes a value of their
    // type; otherwise they keep the result of an earlier call.
    net::Reply reply;
    std::shared_ptr<Club> club;
    std::optional<Friend> invited;

private:
    void keep(const net::Reply& result) { reply = result; }
    void keep(const std::shared_ptr<Club>& result) { club = result; }
    void keep(const std::optional<Friend>& result) { invited = result; }
};

TEST_F(ServerFunctions, TeamAndProfile) {
    editPlayer([](Account account) {
        makeRich(account);
        account.addCards(2, 500);
        account.spendEnergy();
    });
    // A copy, not a reference: state() moves on with each call, and the checks compare it with the
    // old counts.
    const UserGameState before = state().gameState;

    EXPECT_TRUE(succeeds(&Connector::callUseEnergyDrink));
    EXPECT_EQ(state().gameState.energyDrinks, before.energyDrinks - 1);
    EXPECT_TRUE(succeeds(&Connector::callItemlevelUpgrade, 2));
    EXPECT_EQ(UserInventoryState::getFromInventory(2)->level, 1);
    EXPECT_TRUE(succeeds(&Connector::callPowerupUpgrade, PowerupType::FreezePlayer));
    EXPECT_EQ(PowerupData::GetPowerup(PowerupType::FreezePlayer)->level,
              before.powerups.find(PowerupType::FreezePlayer)->level + 1);
    // The name holds a non-ASCII letter, spaces, an ampersand and an equals sign, which have to
    // survive the trip to the server and back unchanged.
    EXPECT_TRUE(succeeds(&Connector::callUpdateTeamInfo,
                         TeamInfoData{.name = "Çilek & Co=1", .avatarId = 2, .stadId = 20, .userLogo = 4}));
    EXPECT_EQ(std::tie(ownTeam().name, ownTeam().avatarId, ownTeam().userLogo), std::tuple("Çilek & Co=1", 2, 4));

    EXPECT_TRUE(succeeds(&Connector::callUserProfile, other().uid(), kDb));
    EXPECT_EQ(reply.record<TeamInfoData>("teamInfo").value().userId, other().uid());
    EXPECT_FALSE(reply.has("clubInfo"));
    EXPECT_TRUE(succeeds(&Connector::callUserProfileByShId, otherShortId()));
    EXPECT_TRUE(succeeds(&Connector::callReport, other().uid(), "REPORT_NAME", Connector::Reported::User));
    EXPECT_TRUE(succeeds(&Connector::callSavePushToken, "token", net::kUnseen));
    EXPECT_EQ(saved([](Account account) { return account.ledger().pushToken; }), "token");
}

TEST_F(ServerFunctions, RewardsChestsMissionsAndTheShop) {
    editPlayer([](Account account) {
        makeRich(account);
        // The win puts a chest into slot s0, which the steps below start, wait for and claim.
        // Claiming empties the slot, so a second win is needed before the chest can be opened
        // through the shop.
        winAMatch(account);
    });
    EXPECT_TRUE(succeeds(&Connector::callClaimLevelReward, 1));
    EXPECT_TRUE(reply.chest());
    EXPECT_FALSE(state().gameState.isLevelRewardAvailable(1));
    EXPECT_TRUE(succeeds(&Connector::callClaimDailyReward));
    EXPECT_FALSE(state().gameState.isDailyRewardAvailable());

    const auto& slots = state().seasonState.chestState.slots;
    EXPECT_TRUE(succeeds(&Connector::callStartMatchRewardchest, "s0"));
    passTime(slots.find("s0")->interval + 1);
    EXPECT_TRUE(slots.find("s0")->isReady(DataProxy::timeInSeconds()));
    EXPECT_TRUE(succeeds(&Connector::callClaimMatchRewardChest, "s0"));
    EXPECT_GT(reply.chest().value().golds, 0);
    EXPECT_FALSE(slots.contains("s0"));

    editPlayer(winAMatch);
    // succeeds cannot be used here, because it passes the callback last and this call takes its
    // extra values after it.
    backEnd().callBuyShopOffer(offerId::kOpenChest, remember(), {{"slot", "s0"}});
    settle();
    EXPECT_EQ(reply.chests().size(), 1u);
    const BaseOffer& freeChest = **state().shopState.specialShopOffers.find("s_1_0");
    backEnd().callBuyShopOffer(freeChest.id);
    settle();
    EXPECT_TRUE(freeChest.isPurchased);

    const Mission& daily = *UserGameState::getMissionStateById(1);
    editPlayer([](Account account) { server::allowMatchStepTokens(account, false); });
    EXPECT_TRUE(succeeds(&Connector::callCheckMissionEvent, MissionStepToken{1, 2, server.now(), 7}.encode()));
    EXPECT_EQ(daily.events.find(2)->count, 1);
    // Completes every step directly in the account in place of playing for it. The rewards of the
    // single events are then claimed before the one for the whole mission.
    editPlayer([](Account account) {
        for (auto& [index, step] : account.missions().missions[1].events)
            step.count = step.totalCount;
    });
    for (const int index : daily.events.keys())
        EXPECT_TRUE(succeeds(&Connector::callClaimMissionEventComplete, daily.id, index));
    EXPECT_TRUE(succeeds(&Connector::callClaimMissionComplete, daily.id));
    EXPECT_TRUE(reply.chest());
    EXPECT_TRUE(daily.isFinished);
}

TEST_F(ServerFunctions, WhatThisGameHasNoUseForIsKnownToTheServerAndRefused) {
    // Each refusal leaves a popup, which is closed here so that it is gone before the next call.
    const auto expectRefused = [this](bool succeeded) {
        EXPECT_FALSE(succeeded);
        tap("okBtn");
    };
    int refusals = 0;
    const Owner reader;
    // Counts the log lines that end in "error: failed", one for each of the five calls, because
    // the outcome alone would not tell a refusal from a function the server does not know. The
    // connection is tied to reader, as the lambda refers to a local count.
    log::onLine().connect(reader,
                          [&](log::Level, std::string_view line) { refusals += line.ends_with("error: failed"); });
    expectRefused(succeeds(&Connector::callStadLevelup, StadPartType::D));
    expectRefused(succeeds(&Connector::callStadLevelControl));
    expectRefused(succeeds(&Connector::callClaimDivisionReward, 2));
    expectRefused(succeeds(&Connector::callProgressDivision, DivisionOfferType::QuickWin));
    expectRefused(succeeds(&Connector::callClaimVideoReward, "x"));
    EXPECT_EQ(refusals, 5);
}

TEST_F(ServerFunctions, FriendsAndTheInbox) {
    std::vector<MissionEventType> events;
    backEnd().onMissionEvent.connect([&](MissionEventType event) { events.push_back(event); });
    const UserFriendsState& friends = state().friendsState;
    const std::string id = other().uid();
    // Reject comes first, since accepting makes the two players friends and the rest of the test
    // builds on that. Either answer must clear the invite.
    for (const auto answer : {Connector::Answer::Reject, Connector::Answer::Accept}) {
        other().call("invitefriend", {{"fid", uid()}});
        settle();
        EXPECT_TRUE(friends.invites.contains(id));
        EXPECT_TRUE(succeeds(&Connector::callAcceptFriend, kDb, id, answer));
        EXPECT_TRUE(friends.invites.empty());
        EXPECT_EQ(friends.isFriend(id), answer == Connector::Answer::Accept);
    }
    EXPECT_TRUE(succeeds(&Connector::callUpdateFriends));
    // The other player has to connect to the relay to be seen online, and the answer to
    // findFriends arrives later, hence the wait.
    other().connectRelay();
    net::NetClientManager::instance().findFriends();
    waitUntil([&] { return friends.friendList.at(0).isOnline; });

    EXPECT_TRUE(succeeds(&Connector::callSendFriendGift, kDb, id, ""));
    EXPECT_TRUE(*friends.giftSentIds.find(id));
    EXPECT_TRUE(succeeds(&Connector::callFriendMatchChallenge, kDb, id, "rn" + uid() + "42"));
    EXPECT_THAT(other().state("inboxState/messages").dump(), HasSubstr(uid() + "42"));
    editPlayer([](Account account) { account.friends().giftReceivedCount = 5; });
    EXPECT_TRUE(succeeds(&Connector::callClaimFriendGift));
    EXPECT_TRUE(reply.chest());

    const UserInboxState& inbox = state().inboxState;
    EXPECT_TRUE(succeeds(&Connector::callInboxCheck));
    EXPECT_EQ(inbox.newMsgCount, 0);
    EXPECT_TRUE(succeeds(&Connector::callInboxFeed));
    EXPECT_FALSE(inbox.feeds.empty());
    EXPECT_TRUE(succeeds(&Connector::callClaimModeratorGift, "welcome"));
    EXPECT_EQ(reply.chests().size(), 1u);
    other().call("friendmatchchallenge", {{"fid", uid()}, {"roomName", "rn" + id + "43"}});
    settle();
    ASSERT_FALSE(inbox.messages.empty());
    for (const std::string& key : inbox.messages.keys())
        EXPECT_TRUE(succeeds(&Connector::callRemoveInboxMessage, key));
    EXPECT_TRUE(inbox.messages.empty());

    EXPECT_TRUE(succeeds(&Connector::callRemoveFriend, kDb, id));
    EXPECT_TRUE(friends.friendList.empty());
    EXPECT_TRUE(succeeds(&Connector::callInviteFriendByShortId, otherShortId()));
    EXPECT_EQ(invited.value().userId, id);
    EXPECT_TRUE(succeeds(&Connector::callInviteFriend, kDb, id));
    using enum MissionEventType;
    // The rejected invite raises no event, and the two invite calls together raise a single
    // FriendRequestSend.
    EXPECT_THAT(events, ElementsAre(FriendRequestAccept, FriendGiftSend, FriendRequestSend));

    EXPECT_FALSE(succeeds(&Connector::callInviteFriendByShortId, "NOBODY"));
    // The failed lookup passes an empty result, which clears the friend kept from the successful
    // one.
    EXPECT_FALSE(invited);
    EXPECT_EQ(textOf("descTxt"), Translate("CHECK_INPUT_TRY_AGAIN"));
}

TEST_F(ServerFunctions, RunningAClubThroughASeason) {
    editPlayer(makeRich);
    withAccount(other().uid(), makeRich);
    ClubInfo card{.name = "Harbour Hawks", .logo = 3, .slogan = "Fly high", .tag = "HAWK", .isPrivate = true};
    ASSERT_TRUE(succeeds(&Connector::callCreateClub, card));
    card.id = reply.record<Club>("club").value().info.id;
    const std::shared_ptr<Club> own = DataProxy::club();
    ASSERT_TRUE(own);
    backEnd().startListenAllClub();
    // A second start must not deliver changes twice: the count of MemberKick entries below has to
    // be 1.
    backEnd().startListenAllClub();
    card.logo = 7;
    EXPECT_TRUE(succeeds(&Connector::callUpdateClubInfo, card));
    EXPECT_EQ(std::tie(own->info.tag, own->info.logo, own->info.isPrivate), std::tuple("HAWK", 7, true));

    const std::string id = other().uid();
    // The same player asks twice. Rejection comes first, so that the second request can end in the
    // membership that the role change and the kick need.
    for (const auto answer : {&Connector::callJoinClubReject, &Connector::callJoinClubAccept}) {
        other().call("joinclub", {{"clubId", card.id}});
        settle();
        EXPECT_TRUE(own->joinRequests.contains(id));
        EXPECT_TRUE(succeeds(answer, card.id, kDb, id));
        EXPECT_TRUE(own->joinRequests.empty());
    }
    EXPECT_TRUE(succeeds(&Connector::callAssignMemberRole, card.id, ClubMemberRole::ViceCaptain, kDb, id));
    EXPECT_TRUE(own->isViceCaptain(id));
    EXPECT_TRUE(succeeds(&Connector::callGetClubDetail, card.id, Connector::ClubDetails{.joinRequestsInclude = true}));
    // Compares pointers: the details of the player's own club come as the live object, not as a
    // second copy.
    EXPECT_EQ(club, own);
    EXPECT_TRUE(succeeds(&Connector::callKickFromClub, kDb, id));
    EXPECT_FALSE(own->members.contains(id));
    EXPECT_EQ(std::ranges::count(own->feeds, ClubFeedItemType::MemberKick, &ClubFeedItem::type), 1);

    editPlayer(winAMatch);
    EXPECT_TRUE(succeeds(&Connector::callGetSeasonBoard));
    EXPECT_GT(state().seasonState.userSeason.userRecord_ClientOnly->points, 0);
    EXPECT_GT(state().gameState.clubSeason.userRecord_ClientOnly->points, 0);
    // Eight days carry the clock beyond the season in which the win was scored, leaving it ready
    // to be claimed.
    passTime(8 * kSecondsPerDay);
    EXPECT_TRUE(succeeds(&Connector::callClaimSeason, SeasonType::Users));
    EXPECT_TRUE(succeeds(&Connector::callClaimSeason, SeasonType::Clubs));
    EXPECT_TRUE(state().seasonState.lastClubSeasonRecord.isClaimed);

    EXPECT_TRUE(succeeds(&Connector::callLeaveClub));
    EXPECT_EQ(DataProxy::club(), nullptr);
}

TEST_F(ServerFunctions, FindingAnothersClubWhoseSuggestionIsCached) {
    editPlayer(makeRich);
    withAccount(other().uid(), makeRich);
    other().call("createclub",
                 {{"name", "Owls"}, {"slogan", "Hoot"}, {"tag", "OWL"}, {"logo", "1"}, {"isPrivate", "1"}});
    EXPECT_TRUE(succeeds(&Connector::callGetClubsByName, "owl"));
    EXPECT_TRUE(succeeds(&Connector::callGetClubSuggestions));
    const std::string id = reply.record<std::vector<Club>>("clubs").value().at(0).info.id;
    // There is no settle before the check, so the outcome is present only because the list came
    // from the cache. After 6001 seconds the same call leaves the outcome empty until the server
    // has answered.
    backEnd().callGetClubSuggestions(remember());
    EXPECT_EQ(outcome, true);
    passTime(6001);
    backEnd().callGetClubSuggestions(remember());
    EXPECT_EQ(outcome, std::nullopt);
    settle();

    // The club is private, so this leaves a request and not a membership, and callJoinClubCancel
    // takes that request back.
    EXPECT_TRUE(succeeds(&Connector::callJoinClub, id));
    EXPECT_TRUE(succeeds(&Connector::callGetClubDetail, id, Connector::ClubDetails{.joinRequestsInclude = true}));
    EXPECT_TRUE(club->isCaptain(other().uid()));
    EXPECT_TRUE(succeeds(&Connector::callJoinClubCancel, id));
    EXPECT_TRUE(succeeds(&Connector::callReport, id, "REPORT_NAME", Connector::Reported::Club));

    EXPECT_FALSE(succeeds(&Connector::callGetClubDetail, "nowhere", Connector::ClubDetails{}));
    // A failed lookup hands over null in place of the club seen before, and shows no popup.
    EXPECT_EQ(club, nullptr);
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(ServerFunctions, AMailCodeVerifiesANewAddressAndSignsInTheOwnerOfAKnownOne) {
    EXPECT_TRUE(succeeds(&Connector::callRegisterEmail, "me@example.com"));
    EXPECT_TRUE(succeeds(&Connector::callLoginByEmail, takeMailedCode()));
    EXPECT_TRUE(state().infoState.emailVerified);

    other().call("registeremail", {{"email", "you@example.com"}, {"langCode", "english"}});
    other().call("loginbyemail", {{"code", takeMailedCode()}});
    EXPECT_TRUE(succeeds(&Connector::callRegisterEmail, "you@example.com"));
    // succeeds would throw here: the mail address already belongs to the other account, so the
    // game asks for a restart and the callback does not run. The change of player shows after
    // startGame.
    backEnd().callLoginByEmail(takeMailedCode(), remember());
    EXPECT_EQ(textOf("descTxt"), Translate("RESTART_GAME_TO_SIGN"));
    EXPECT_EQ(outcome, std::nullopt);
    startGame();
    EXPECT_EQ(ownTeam().userId, other().uid());
}

TEST_F(ServerFunctions, AnAdministratorSignsInAsAnotherPlayer) {
    server.changeSettings([](server::Settings& settings) { settings.administrators = {uid()}; });
    const auto signIn = backEnd().callAdminLoginByUserId(other().uid(), kDb);
    // The call is given no callback, so the test waits on the handle it returns; afterwards uid()
    // is the other player's.
    waitUntil([&] { return !signIn.pending(); });
    EXPECT_EQ(uid(), other().uid());
}

TEST_F(ServerFunctions, APictureArrivesOrFailsUnlessItsCallerHasGone) {
    std::vector<std::string> heard;
    const Owner view;
    const auto load = [&](const Owner& caller, const std::string& path) {
        backEnd().loadImage(
            server.url() + path, caller, [&](PictureRef) { heard.push_back("picture"); },
            [&] { heard.push_back("failed"); });
        settle();
    };
    load(view, "/News/Images/kickoff.png");
    load(view, "/News/Images/missing.png");
    load(view, "/AssetBundles_1.0.0/Android/aibundle");
    // The temporary Owner is gone at the end of this statement, before the picture is delivered,
    // so "late" must not be noted. The owner named view outlives its requests.
    backEnd().loadImage(server.url() + "/News/Images/kickoff.png", Owner(),
                        [&](PictureRef) { heard.push_back("late"); });
    settle();
    EXPECT_THAT(heard, ElementsAre("picture", "failed", "failed"));
}

TEST_F(ServerFunctions, TheSupportMailNamesThePlayerButNotTheDevice) {
    std::string opened;
    platform::ExternalLinks::instance().onOpened.connect([&](const std::string& url) { opened = url; });
    backEnd().openSupportMail();
    // The query is percent-encoded: %20 is a space and %0A the line break after the player's id.
    EXPECT_THAT(opened, HasSubstr("?subject=Game%20Support&body=" + uid() + "%0A"));
    EXPECT_THAT(opened, testing::Not(HasSubstr(backEnd().deviceId())));
}

TEST_F(ServerFunctions, ABurstOfChangesIsAnnouncedOnceAndAMalformedOneKeepsTheOldValue) {
    int announced = 0;
    DataProxy::instance().onGameStateSaved.connect([&] { ++announced; });
    // Three changes follow each other at intervals of 0.3, and none is announced even 0.3 after
    // the last. The longer wait then brings one announcement for all three.
    for (const int golds : {1, 2, 3}) {
        withAccount(uid(), [golds](Account account) { account.game().golds = golds; });
        wait(0.3f);
    }
    EXPECT_EQ(announced, 0);
    wait(1);
    EXPECT_EQ(announced, 1);

    server.edit(uid(), [](server::Call& call) {
        Json& game = call.store().edit<Json>("users/" + call.uid() + "/gameState");
        // Text stands where a number belongs, and null where a record belongs. The change is
        // logged as an error, golds stays at 3 and the team keeps its user id.
        game["golds"] = "many";
        game["teamInfo"] = nullptr;
    });
    settle();
    expectError("Error objListenByList");
    EXPECT_EQ(state().gameState.golds, 3);
    EXPECT_EQ(ownTeam().userId, uid());
}

} // namespace
} // namespace spotkick::test
