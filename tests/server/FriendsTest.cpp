/*
 * Puts three players through the social calls of one test server and checks the error text of each
 * reply and the state stored for both sides. Being friends opens the way to gifts and challenges,
 * so those tests first join two players by the same invite and accept calls that the earlier tests
 * check. Some steps edit an account directly, to reach a full list or a gift count that would
 * otherwise take many calls. Server time is moved on explicitly, which lets a test pass a reset
 * period at once.
 */
#include "server/social/Friends.h"

#include "core/Files.h"
#include "tests/server/SocialFixture.h"

namespace spotkick::test {
namespace {

class FriendsTest : public SocialFixture {
protected:
    // A failed assertion in here returns only from this helper; the calling test runs on with two
    // players who are not friends.
    static void befriend(TestPlayer& one, TestPlayer& other) {
        one.call("invitefriend", about(other));
        ASSERT_EQ(other.errorOf("acceptfriend", about(one, {{"accept", "1"}})), "");
    }

    // Each key is made from the current size, so an empty list gets someone0, someone1 and so on,
    // and a list with one real entry starts at someone1.
    static void fill(OrderedMap<std::string, model::Friend>& list, std::size_t count) {
        while (list.size() < count)
            list["someone" + std::to_string(list.size())];
    }
};

TEST_F(FriendsTest, AnInvitationCarriesTheStoredNameAndMakesBothFriends) {
    const std::string shortId = ben.state("infoState/shId");
    // The caller sends a false name and logo along. The invitation that reaches Ben must carry the
    // name stored in Ana's own team instead.
    const Json reply = ana.call("invitefriendbyshortid", {{"shId", shortId}, {"name", "Forged"}, {"logo", "9"}});
    EXPECT_EQ(textIn(reply, "friend")["userId"], ben.uid());
    EXPECT_EQ(ben.state("friendsState/invites/" + ana.uid() + "/name"), ana.state("gameState/teamInfo/name"));

    // Nobody invited Cem, so he cannot accept in Ana's name, and his attempt must leave Ben's
    // invitation usable.
    EXPECT_EQ(cem.errorOf("acceptfriend", about(ana, {{"accept", "1"}})), "failed");
    EXPECT_EQ(ben.errorOf("acceptfriend", about(ana, {{"accept", "1"}})), "");
    EXPECT_TRUE(ben.state("friendsState/invites").empty());

    // The rename comes after the friendship was made, so Ana's list has to be refreshed before it
    // shows the new name.
    edit(ben, [](server::Account account) { account.team().name = "Renamed"; });
    ana.call("updatefriends");
    EXPECT_EQ(ana.state("friendsState/friends/" + ben.uid() + "/name"), "Renamed");
    EXPECT_EQ(textIn(cem.call("userprofilebyshid", {{"shId", shortId}}), "teamInfo")["name"], "Renamed");

    // One side's removal must empty both lists.
    ben.call("removefriend", about(ana));
    EXPECT_TRUE(ana.state("friendsState/friends").empty());
    EXPECT_TRUE(ben.state("friendsState/friends").empty());
}

TEST_F(FriendsTest, InvitationsCanBeRejectedCrossedOrRefused) {
    ana.call("invitefriend", about(ben));
    ben.call("acceptfriend", about(ana, {{"accept", "0"}}));
    EXPECT_TRUE(ben.state("friendsState/invites").empty());
    EXPECT_TRUE(ben.state("friendsState/friends").empty());

    ana.call("invitefriend", about(ben));
    // Ana's invitation is still waiting when Ben invites her, and the crossing makes them friends
    // without an accept call.
    ben.call("invitefriend", about(ana));
    EXPECT_TRUE(ana.state("friendsState/friends").contains(ben.uid()));

    EXPECT_EQ(ana.errorOf("invitefriend", about(ana)), "failed");
    EXPECT_EQ(ana.errorOf("invitefriendbyshortid", {{"shId", "nobody/at all"}}), "no_user_with_shid");
    edit(cem, [](server::Account account) { fill(account.friends().invites, server::kMaxInvites); });
    EXPECT_EQ(ana.errorOf("invitefriend", about(cem)), "other_invite_list_full");
    // Cem's invitations stay full from the step above. The error changes all the same, so a full
    // friend list is reported ahead of a full invitation list.
    edit(cem, [](server::Account account) { fill(account.friends().friends, server::kMaxFriends); });
    EXPECT_EQ(ana.errorOf("invitefriend", about(cem)), "other_friend_list_full");
    EXPECT_EQ(cem.errorOf("invitefriend", about(ana)), "my_friend_list_full");
}

TEST_F(FriendsTest, AFriendGetsOneGiftAPeriodEvenAfterFallingOut) {
    EXPECT_EQ(ana.errorOf("sendfriendgift", about(ben)), "failed");
    befriend(ana, ben);
    EXPECT_EQ(ana.errorOf("sendfriendgift", about(ben, {{"msgKey", ""}})), "");
    EXPECT_EQ(ben.state("friendsState/giftReceivedCount"), 1);

    const std::string key = "gift-" + ana.uid();
    EXPECT_EQ(ben.state("inboxState/messages/" + key + "/senderId"), ana.uid());
    // Ben's gift in return names the message that brought Ana's gift, and that message must then
    // leave his inbox.
    ben.call("sendfriendgift", about(ana, {{"msgKey", key}}));
    EXPECT_FALSE(ben.state("inboxState/messages").contains(key));

    // Parting and making up again within the period must not allow a second gift.
    ana.call("removefriend", about(ben));
    befriend(ana, ben);
    EXPECT_EQ(ana.errorOf("sendfriendgift", about(ben)), "failed");

    server.passTime(catalogue().config.friendSentGiftResetTime);
    EXPECT_TRUE(ana.call("loadgamedata")["userState"]["friendsState"]["giftSentIds"].empty());
    EXPECT_EQ(ana.errorOf("sendfriendgift", about(ben)), "");
}

TEST_F(FriendsTest, GiftsPayTheHighestTierOnceAndLapseWithTheirPeriod) {
    const model::FriendGiftData& tier = catalogue().friendGiftRewards.at(1);
    const auto collect = [&](server::Account account) {
        account.friends().giftReceivedCount = tier.requiresGiftAmount;
    };
    // Both accounts get exactly the count that this tier requires. Ana claims in time, while Ben's
    // equal count is left to lapse.
    edit(ana, collect);
    edit(ben, collect);

    EXPECT_EQ(textIn(ana.call("claimfriendgift"), "chest")["modelId"], tier.chestId);
    EXPECT_EQ(ana.errorOf("claimfriendgift"), "failed");

    server.passTime(catalogue().config.friendRewardResetTime);
    EXPECT_EQ(ben.errorOf("claimfriendgift"), "failed");
}

TEST_F(FriendsTest, AChallengeReachesOnlyAFriendAndExpires) {
    const std::string room = "rn" + ana.uid() + "77";
    EXPECT_EQ(ana.errorOf("friendmatchchallenge", about(ben, {{"roomName", room}})), "failed");
    befriend(ana, ben);
    // They are friends by now, so what is refused here is a room name that carries Cem's id in
    // place of Ana's.
    EXPECT_EQ(ana.errorOf("friendmatchchallenge", about(ben, {{"roomName", "rn" + cem.uid()}})), "failed");
    // Ben looks into his inbox first, and the count of 1 below is then the challenge alone.
    ben.call("inboxcheck");

    ana.call("friendmatchchallenge", about(ben, {{"roomName", room}}));
    const std::string message = "inboxState/messages/challenge-" + ana.uid();
    EXPECT_EQ(ben.state(message + "/room"), room);
    EXPECT_EQ(ben.state("inboxState/newMsgCount"), 1);

    server.passTime(3600);
    ben.call("loadgamedata");
    EXPECT_TRUE(ben.state(message).is_null());
}

TEST_F(FriendsTest, TheWelcomeGiftIsPaidOnceHoweverManyAskAtOnce) {
    const int golds = ana.state("gameState/golds");
    std::vector<Json> replies;
    // All twenty requests go out before any reply is awaited. The callbacks hold a reference to
    // replies, so the test must wait for the full number.
    for (int i = 0; i < 20; ++i)
        ana.http.send(ana.request("claimmoderatorgift", {{"key", "welcome"}}),
                      [&](const platform::HttpResponse& response) { replies.push_back(parseJson(response.body)); });
    server.waitUntil([&] { return replies.size() == 20; });

    std::erase_if(replies, [](const Json& reply) { return reply.contains("error"); });
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(ana.state("gameState/golds"), golds + textIn(replies[0], "chests")[0]["golds"].get<int>());

    // The restart shows that the claim is remembered in the store and not just in memory.
    server.stop();
    server.start();
    ana.call("loadgamedata");
    EXPECT_EQ(ana.errorOf("claimmoderatorgift", {{"key", "welcome"}}), "failed");
}

TEST_F(FriendsTest, NewsComesInThePlayersLanguageOrFromTheDataFolder) {
    const Json news = textIn(ana.call("inboxFeed", {{"lang", "Turkish"}}), "feed");
    EXPECT_EQ(news["kick-off"]["title"], "Saha açıldı!");
    for (const Json& item : news)
        EXPECT_THAT(ana.fetch({server.url() + "/News/Images/" + item["imgURLName"].get<std::string>()}).body,
                    testing::StartsWith("\x89PNG"));

    // Both files are written while the server runs and must be served without a restart.
    ASSERT_TRUE(replaceFile(server.dataFolder() + "/news.json", R"({"cup": {"title": "Office cup on Friday"}})"));
    ASSERT_TRUE(replaceFile(server.dataFolder() + "/news/cup.png", "picture"));
    EXPECT_EQ(textIn(ana.call("inboxFeed", {{"lang", "Welsh"}}), "feed")["cup"]["title"], "Office cup on Friday");
    EXPECT_EQ(ana.fetch({server.url() + "/News/Images/cup.png"}).body, "picture");
}

} // namespace
} // namespace spotkick::test
