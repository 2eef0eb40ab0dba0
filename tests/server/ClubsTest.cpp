/*
 * Plays the club functions through with four players, checking the answers as well as what remains
 * in the players' states and the club's documents. The fixture gives each player the same purse
 * and the features for clubs. found stores the new club's id in club, which act, assign and
 * detailFor then use, so a test has to found a club before calling them, and can turn to another
 * by setting club. One test does without the fixture and starts a backend on a store filled by
 * hand.
 */
#include "server/clubs/StoredClub.h"
#include "server/matches/MatchSettlement.h"
#include "tests/server/SocialFixture.h"

#include <set>

namespace spotkick::test {
namespace {

using enum model::ClubMemberRole;
using platform::Form;

class ClubsTest : public SocialFixture {
protected:
    static constexpr int kPurse = 100'000;

    ClubsTest() {
        for (const TestPlayer* player : {&ana, &ben, &cem, &dev})
            edit(*player, [](server::Account account) {
                model::UserGameState& game = account.game();
                // spentBy measures against this amount, so a test that changes a purse can no
                // longer use it for that player.
                game.golds = game.diamonds = kPurse;
                game.unlockedFeatures.ClubCreate = game.unlockedFeatures.ClubJoin = true;
            });
    }

    static Form clubForm(const char* tag, const char* isPrivate) {
        return {{"name", "Red Kites"}, {"slogan", "Fly high"}, {"tag", tag}, {"logo", "29"}, {"isPrivate", isPrivate}};
    }

    std::string found(TestPlayer& captain, const char* isPrivate = "0") {
        // A second founding points act at the new club, so a test that needs the first one again
        // must keep the id returned here.
        return club = textIn(captain.call("createclub", clubForm("RK", isPrivate)), "club")["info"]["id"];
    }

    /// Calls a function on the club founded last.
    std::string act(TestPlayer& player, const std::string& function, Form form = {}) {
        // form is a copy, so adding the id does not touch the caller's.
        form.emplace_back("clubId", club);
        return player.errorOf(function, form);
    }

    std::string assign(TestPlayer& player, const TestPlayer& target, model::ClubMemberRole role) {
        return act(player, "assignmemberrole", about(target, {{"memberRole", std::to_string(static_cast<int>(role))}}));
    }

    Json detailFor(TestPlayer& player) {
        return textIn(player.call("getclubdetail", {{"clubId", club}, {"joinsInclude", "1"}}), "club");
    }

    // The net change since the fixture filled the purse: a player with 99,000 golds left has spent
    // 1,000, and a reward would lower the figure.
    static model::RequirementData spentBy(TestPlayer& player) {
        const Json game = player.state("gameState");
        return {kPurse - game["golds"].get<int>(), kPurse - game["diamonds"].get<int>()};
    }

    TestPlayer dev{server};
    std::string club;
};

TEST_F(ClubsTest, APublicClubIsFoundedFoundJoinedAndEdited) {
    found(ana);
    EXPECT_EQ(spentBy(ana), catalogue().config.clubCreateRequires);
    // The same form worked a moment ago; it fails now because ana already has a club.
    EXPECT_EQ(ana.errorOf("createclub", clubForm("RK", "0")), "failed");
    EXPECT_EQ(textIn(ben.call("getclubsuggestions"), "clubs")[0]["info"]["id"], club);
    EXPECT_EQ(textIn(ben.call("getclubsbyname", {{"clubName", "kite"}}), "clubs").size(), 1U);
    // Only members may read the club's documents directly. After joining, ben reads them below.
    EXPECT_THROW(ben.read("clubs/" + club), std::runtime_error);

    EXPECT_EQ(act(ben, "joinclub"), "");
    EXPECT_EQ(spentBy(ben), catalogue().config.clubJoinRequires);
    EXPECT_EQ(ben.read("clubs/" + club + "/info/memberCount"), 2);
    EXPECT_EQ(ben.read("clubs/" + club + "/feeds").size(), 2U);
    EXPECT_EQ(ben.errorOf("friendmatchchallenge", about(ana, {{"roomName", "rn" + ben.uid() + "1"}})), "");

    EXPECT_EQ(act(ana, "updateclubinfo", clubForm("NEW", "0")), "");
    // Members hold a copy of the tag in their own state, so an edit by the captain has to reach
    // those copies too.
    EXPECT_EQ(ben.state("gameState/teamInfo/clubTag"), "NEW");
    EXPECT_EQ(textIn(cem.call("userprofile", about(ben)), "clubInfo")["tag"], "NEW");
}

TEST_F(ClubsTest, ASearchFindsClubsByTheirNamesAndTagsAsTheyAreNow) {
    const auto namesFound = [this](const std::string& function, const Form& form = {}) {
        // A set, because the order in which clubs are listed is not part of what is tested.
        std::set<std::string> names;
        for (const Json& card : textIn(cem.call(function, form), "clubs"))
            names.insert(card["info"]["name"]);
        return names;
    };
    const auto search = [&](const char* sought) { return namesFound("getclubsbyname", {{"clubName", sought}}); };
    using Names = std::set<std::string>;

    found(ana);
    ben.call("createclub",
             {{"name", "Blue Owls"}, {"slogan", "Wise up"}, {"tag", "BO1"}, {"logo", "3"}, {"isPrivate", "0"}});
    // Matching ignores case and may start in mid-word or run across a space, as "ED K" does in
    // "Red Kites". "bo1" is found by tag alone, and the text with a quotation mark must find
    // nothing instead of upsetting the query.
    const std::pair<const char*, Names> cases[] = {
        {"kite", {"Red Kites"}}, {"ED K", {"Red Kites"}}, {"ki", {"Red Kites"}}, {"e", {"Red Kites", "Blue Owls"}},
        {"bo1", {"Blue Owls"}},  {"kiteS\"", {}},         {"zzz", {}},
    };
    for (const auto& [sought, names] : cases)
        EXPECT_EQ(search(sought), names) << sought;
    EXPECT_EQ(namesFound("getclubsuggestions"), Names({"Red Kites", "Blue Owls"}));

    EXPECT_EQ(act(ana, "updateclubinfo",
                  {{"name", "Gold Hawks"}, {"slogan", "Fly high"}, {"tag", "GH"}, {"logo", "1"}, {"isPrivate", "0"}}),
              "");
    // The old name must be forgotten, not just the new one added.
    EXPECT_EQ(search("kite"), Names());
    EXPECT_EQ(search("hawk"), Names({"Gold Hawks"}));
    // ben was the only member, so his club goes with him and must vanish from the search.
    EXPECT_EQ(ben.errorOf("leaveclub"), "");
    EXPECT_EQ(search("owl"), Names());
    EXPECT_EQ(namesFound("getclubsuggestions"), Names({"Gold Hawks"}));

    // With one member and room for one the club is full: it is no longer suggested but can still
    // be searched for.
    edit(ana, [](server::Account account) { server::StoredClub::of(account)->info().memberLimit = 1; });
    EXPECT_EQ(namesFound("getclubsuggestions"), Names());
    EXPECT_EQ(search("hawk"), Names({"Gold Hawks"}));
}

TEST(ClubIndex, TheClubsOfAStoreKeptBeforeTheyCouldBeFoundAreFoundOnceTheServerStarts) {
    const TempFolder folder;
    {
        // The scope closes this store before the backend opens the same file.
        server::Store old(folder.path() + "/store.sqlite");
        // Writes the documents directly, without createclub, so that whatever the search needs has
        // to be made when the backend starts.
        old.commit(
            {{"clubIds/old", "true"},
             {"clubs/old/info", server::toDocumentText(model::ClubInfo{.name = "Old Kites", .memberLimit = 30})}});
    }
    server::Backend backend(
        folder.path(), [] { return 0; }, 1);
    backend.run("", [](server::Call& call) {
        EXPECT_THAT(server::StoredClub::find(call, "KITE", 20), testing::ElementsAre("old"));
        EXPECT_THAT(server::StoredClub::find(call, "", 20), testing::ElementsAre("old"));
        return server::succeed();
    });
}

TEST_F(ClubsTest, ALockedFeatureAnEmptyPurseOrAFullClubKeepsAPlayerOut) {
    found(ana);
    // ben lacks only the features and cem only the money, so each refusal has a single cause.
    edit(ben, [](server::Account account) { account.game().unlockedFeatures = {}; });
    edit(cem, [](server::Account account) { account.game().golds = account.game().diamonds = 0; });
    for (TestPlayer* player : {&ben, &cem}) {
        EXPECT_EQ(act(*player, "joinclub"), "failed");
        EXPECT_EQ(player->errorOf("createclub", clubForm("RK", "0")), "failed");
    }
    // Still one club, so the failed attempts to found another left none behind.
    EXPECT_EQ(textIn(dev.call("getclubsuggestions"), "clubs").size(), 1U);

    edit(ana, [](server::Account account) { server::StoredClub::of(account)->info().memberLimit = 1; });
    EXPECT_EQ(act(dev, "joinclub"), "club_member_list_full");
    // A default RequirementData is zero of both currencies: being turned away costs nothing.
    EXPECT_EQ(spentBy(dev), model::RequirementData{});
}

TEST_F(ClubsTest, ARequestIsPaidForOnlyIfItIsAccepted) {
    // The id is kept because the next founding overwrites club. ben then has a request open with
    // both clubs.
    const std::string other = found(dev, "1");
    act(ben, "joinclub");
    found(ana, "1");
    act(ben, "joinclub");
    act(cem, "joinclub");
    EXPECT_EQ(act(ben, "joinclub"), "club_already_sent_join");
    EXPECT_EQ(detailFor(ana)["joinRequests"].size(), 2U);
    // The captain sees both requests, whereas ben, who is no member, sees one.
    EXPECT_EQ(detailFor(ben)["joinRequests"].size(), 1U);

    // dev is a captain, but of the other club.
    EXPECT_EQ(act(dev, "joinclubaccept", about(ben)), "failed");
    EXPECT_EQ(act(ana, "joinclubaccept", about(ben)), "");
    EXPECT_EQ(ben.state("gameState/clubId"), club);
    EXPECT_EQ(spentBy(ben), catalogue().config.clubJoinRequires);
    // Being accepted by one club withdraws the request that ben had made to the other.
    EXPECT_TRUE(dev.read("clubs/" + other + "/joinRequests").empty());

    EXPECT_EQ(act(ana, "joinclubreject", about(cem)), "");
    EXPECT_EQ(cem.state("inboxState/messages/club-" + club + "/title"), "MESSAGE_TITLE_CLUB_REJECTED");
    // A rejected player may ask again; the cancelling below succeeds only because this request was
    // taken.
    act(cem, "joinclub");
    EXPECT_EQ(act(cem, "joinclubcancel"), "");
    EXPECT_EQ(act(cem, "joinclubcancel"), "failed");
    EXPECT_EQ(act(ana, "joinclubaccept", about(cem)), "failed");

    club = other;
    act(cem, "joinclub");
    dev.call("leaveclub");
    EXPECT_EQ(act(cem, "joinclub"), "failed") << "the club went with its last member";
    // Rejected, cancelled or left with a club that is gone, none of cem's requests was charged.
    EXPECT_EQ(spentBy(cem), model::RequirementData{});
}

TEST_F(ClubsTest, EachRoleMayDoOnlyWhatItIsAllowed) {
    found(ana);
    for (TestPlayer* player : {&ben, &cem, &dev})
        act(*player, "joinclub");
    // An ASSERT, because the cases below mean nothing unless ben holds this role.
    ASSERT_EQ(assign(ana, ben, ViceCaptain), "");

    // The captaincy cannot be handed out, and ana cannot give up her own. A vice captain may make
    // someone a plain member but cannot appoint another vice captain or touch the captain.
    EXPECT_EQ(assign(ana, cem, Captain), "failed");
    EXPECT_EQ(assign(ana, ana, Member), "failed");
    EXPECT_EQ(assign(ben, ana, Member), "failed");
    EXPECT_EQ(assign(ben, cem, ViceCaptain), "failed");
    EXPECT_EQ(assign(ben, cem, Member), "");
    EXPECT_EQ(assign(cem, dev, Member), "failed");
    for (TestPlayer* player : {&ben, &cem, &dev}) {
        EXPECT_EQ(act(*player, "updateclubinfo", clubForm("NEW", "0")), "failed");
        // dev is the target except when dev is the one kicking, since kicking oneself would be
        // another case.
        EXPECT_EQ(act(*player, "kickfromclub", about(player == &dev ? cem : dev)), "failed");
    }

    ana.call("leaveclub");
    EXPECT_EQ(ana.state("gameState/teamInfo/clubTag"), "");
    // The captaincy passes to the vice captain, and ben's own state and the club's member list
    // must agree on it.
    EXPECT_EQ(ben.state("gameState/clubRole"), static_cast<int>(Captain));
    EXPECT_EQ(detailFor(ana)["members"][ben.uid()]["role"], static_cast<int>(Captain));
}

TEST_F(ClubsTest, AMembersMatchCountsForTheClubUntilItsSeasonEnds) {
    found(ana);
    act(ben, "joinclub");
    // Settles a 3:1 win straight on ben's account, without a match being played.
    edit(ben, [](server::Account account) {
        server::applyMatchResult(account, {model::MatchOutcome::Win, {.scored = 3, .conceded = 1}, "room", "Rivals"});
    });

    const int points = catalogue().seasonScoring.pointsForWin;
    const Json detail = detailFor(cem);
    EXPECT_EQ(detail["stats"]["goals"], 3);
    EXPECT_EQ(detail["seasonRecord"]["points"], points);
    EXPECT_EQ(detail["members"][ben.uid()]["seasonRecord"]["points"], points);
    EXPECT_EQ(detail["info"]["fans"], ben.state("gameState/teamInfo/fans"));
    // New entries are added at the end, so the last one is this match.
    const Json latest = textIn(ana.read("clubs/" + club + "/feeds").back(), "param");
    EXPECT_EQ(latest["rivalName"], "Rivals");
    EXPECT_EQ(latest["score"], 3);

    // Eight days take the clock past the end of the season: the points then read as zero, and the
    // reward can be claimed once.
    server.passTime(8 * 24 * 3600);
    EXPECT_EQ(detailFor(cem)["members"][ben.uid()]["seasonRecord"]["points"], 0);
    EXPECT_EQ(ben.errorOf("claimclubseason"), "");
    EXPECT_EQ(ben.errorOf("claimclubseason"), "failed");
}

TEST_F(ClubsTest, AKickedMemberHearsNoMoreOfTheClub) {
    found(ana);
    act(ben, "joinclub");
    std::vector<std::string> heard;
    ben.database.listen(
        "clubs/" + club + "/info/memberCount", platform::ListenTo::Value, ben,
        [&](const platform::DatabaseEvent& event) { heard.push_back(event.error + event.value.dump()); });
    // Waits for the first value before the kick; otherwise the listener might start only after ben
    // has lost his access.
    server.waitUntil([&] { return heard.size() == 1; });

    EXPECT_EQ(act(ana, "kickfromclub", about(ben)), "");
    server.waitUntil([&] { return heard.size() == 2; });
    // An event is noted as its error followed by its value, so a plain value reads "2", and a
    // denial has the dumped value after its message, hence StartsWith.
    EXPECT_THAT(heard, testing::ElementsAre("2", testing::StartsWith("permission denied")));
    EXPECT_EQ(ben.state("gameState/clubId"), "");
}

} // namespace
} // namespace spotkick::test
