/*
 * Plays football matches against the bot in a stepped scene and checks that it finishes them,
 * repeats itself with its seed, follows the score and goes easier on beginners. One fixture
 * simulates whole matches and condenses them into a text that can be compared. The one derived
 * from it starts a match with chosen wins and lead, and measures the bot's waiting, shooting and
 * tackling from there. The user's wins, the season level and the stored AI level are shared state,
 * so the tests write them before the step that reads them.
 */
#include "foundation/config/UserSettings.h"
#include "tests/match/MatchTest.h"
#include "tests/support/ScriptedPlayer.h"

#include <fmt/core.h>

namespace spotkick::test {
namespace {

class BotMatchTest : public MatchTest {
protected:
    /// Plays a whole match in a fresh game, and tells where the ball was at each second and how it ended.
    std::string play(int botLevel, uint64_t seed) {
        // Reopening the scene gives repeated runs of a seed the same starting point.
        open("MatchTest");
        startBotMatch(botLevel, seed).node().add<ScriptedPlayer>(seed);
        const Rect field = game::PitchWalls::kFaces.grown(17);
        std::string story;
        float freeSeconds = 0;
        for (int frame = 0; !match().isOver(); ++frame) {
            step();
            const Vec2 at = ball().position();
            // Outside the field only the net is allowed: up to 80 units further out, and only
            // while the walls' body is simulated.
            const bool inNet = pitch().walls.rigid.simulated() && field.grown(80).contains(at);
            // Counts the time without an owner and falls back to 0 once somebody holds the ball;
            // above 15 seconds the ball counts as stuck.
            freeSeconds = ball().owner() ? 0 : freeSeconds + kFrame;
            if (!(field.contains(at) || inNet) || freeSeconds > 15) {
                ADD_FAILURE() << "ball lost or stuck at " << at.x << ' ' << at.y << ", level " << botLevel << ", seed "
                              << seed;
                break;
            }
            if (frame % 60 == 0)
                story += fmt::format("{} {} ", at.x, at.y);
        }
        return story + fmt::format("{}:{}", match().teamAScore, match().teamBScore);
    }
};

// Level 1 plays seed 1 twice and must give the same text, then seed 101, which must differ;
// without that last check a bot that ignored its seed would pass.
TEST_F(BotMatchTest, EveryLevelPlaysToTheEndAndEachSeedRepeats) {
    for (int level = 1; level <= 5; ++level) {
        const std::string story = play(level, level);
        EXPECT_EQ(play(level, level), story);
        EXPECT_NE(play(level, 100 + level), story);
    }
}

TEST_F(BotMatchTest, ABotScoresAgainstAUserWhoDoesNothing) {
    startBotMatch(1, 1);
    EXPECT_TRUE(stepUntil([] { return match().teamBScore > 0; }, 45));
}

// The season sets limits that outweigh the score: with season level 7 a stored 3 ends at 4
// although the user trails by two, and with season level 0 the same score gives 2. A lead of one
// goal changes nothing, and 5 stays 5 however large the lead.
TEST_F(BotMatchTest, TheLevelFollowsAClearLeadWithinTheSeasonsBand) {
    const struct {
        int stored, season, lead, level;
    } cases[] = {{3, 0, 2, 4}, {3, 0, 1, 3}, {3, 0, -2, 2}, {5, 0, 4, 5}, {1, 5, -2, 2}, {3, 7, -2, 4}, {1, 10, 0, 5}};
    for (const auto& [stored, season, lead, level] : cases) {
        UserSettings::instance().saveAI(stored);
        model::DataProxy::userState().seasonState.userSeason.level = season;
        ready(model::MatchType::FakeOnline);
        // The goal scored below completes the lead: for a lead of 2, team A goes from 6 to 7
        // against 5.
        match().teamAScore = 4 + lead;
        match().teamBScore = 5;
        match().score(true);
        EXPECT_EQ(UserSettings::instance().aiLevel(), level) << stored << ' ' << season << ' ' << lead;
    }
}

// An avatar level past the end of the table, such as 999, takes the last entry.
TEST_F(BotMatchTest, SkillsComeFromTheCardsAvatarLevelAndABeginnersBotIsSlower) {
    const auto& levels = model::AvatarItemData::byId(2)->levels;
    const auto moveAt = [](int avatarLevel) {
        ready(model::MatchType::FakeOnline, {.avatarId = 2, .avatarLevel = avatarLevel});
        return rival().levelData.move;
    };
    EXPECT_EQ(moveAt(3), levels[3].move);
    EXPECT_EQ(moveAt(999), levels.back().move);
    // Lowered only now, because the checks above expect the full value.
    model::ownTeam().stats.wins = 2;
    // Multiplied before dividing, since 6 / 10 in whole numbers would be 0.
    EXPECT_EQ(moveAt(3), levels[3].move * 6 / 10);
}

TEST_F(BotMatchTest, ABeginnersBotBringsNoPowerupsPlaysAFirstAvatarAndKeepsItsLevelWhenBehind) {
    const auto meet = [](int wins) {
        // Must come before ready(), whose default card is drawn at the time of the call.
        model::ownTeam().stats.wins = wins;
        UserSettings::instance().saveAI(1);
        ready(model::MatchType::FakeOnline);
        // With the goal below the user leads 7:0, enough to raise the stored level from 1 to 2
        // once the user is no beginner.
        match().teamAScore = 6;
        match().score(true);
        const auto category = model::AvatarItemData::byId(match().getMyRival().info.avatarId)->category;
        return std::tuple(match().getMyRival().powerupInventory.size(), UserSettings::instance().aiLevel(), category);
    };
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(meet(game::BotTeamFactory::kBeginnersWins), std::tuple(0u, 1, model::RarityCategory::Common));

    // Cards are drawn at random, so one rare avatar in twenty draws is enough.
    bool metRare = false;
    for (int draw = 0; draw < 20; ++draw) {
        const auto [powerups, level, category] = meet(game::BotTeamFactory::kBeginnersWins + 1);
        EXPECT_GT(powerups, 0u);
        EXPECT_EQ(level, 2);
        metRare |= category == model::RarityCategory::Rare;
    }
    EXPECT_TRUE(metRare);
}

/// A beginner has not yet won three times; the bot leads them by `lead` goals.
struct Easing {
    int wins, lead;
};
// "Level" here means an even score. The last one has a single win more than the beginner's limit.
constexpr Easing kBeginnerLevel{0, 0}, kBeginnerBehind{0, 2},
    kPastBeginner{game::BotTeamFactory::kBeginnersWins + 1, 0};

class BeginnersBotTest : public BotMatchTest {
protected:
    // Wins and seed are set before the card is drawn, the lead only after the match is readied. It
    // returns nothing because ASSERT_TRUE needs a void function.
    void kickOffAgainst(Easing easing, uint64_t seed = 1, int level = 1) {
        model::ownTeam().stats.wins = easing.wins;
        UserSettings::instance().saveAI(level);
        stage().random = Random(seed);
        ready(model::MatchType::FakeOnline);
        match().teamBScore = easing.lead;
        ASSERT_TRUE(stepUntil([] { return match().isPlaying(); }));
    }

    /// Seconds until the bot takes the ball from a user who stands still beside it.
    float secondsToTakeTheBall(Easing easing) {
        kickOffAgainst(easing);
        giveBall(user(), {900, 540});
        // Placed after giveBall(), which lets half a second pass; the bot then stands about 76
        // units from the ball when timing starts.
        place(rival(), {930, 610});
        rival().lookAt(ball().position());
        const double from = stage().time();
        // 99 stands for a ball not taken within 15 seconds: it fails an upper limit and passes a
        // lower one.
        return stepUntil([] { return ball().owner() == &rival(); }, 15) ? static_cast<float>(stage().time() - from)
                                                                        : 99;
    }
};

// Two checks bracket the pause: 1.3 means the bot is still there after 1.3 seconds and gone by
// 2.3.
TEST_F(BeginnersBotTest, AtAKickOffItStandsStillAMomentAndLongerWhenAhead) {
    const struct {
        Easing easing;
        float stillFor;
    } cases[] = {{kBeginnerLevel, 1.3f}, {kBeginnerBehind, 6.3f}, {kPastBeginner, 0}};
    for (const auto& [easing, stillFor] : cases) {
        kickOffAgainst(easing);
        const Vec2 start = rival().position();
        wait(stillFor);
        EXPECT_EQ(rival().position(), start) << easing.wins << ' ' << easing.lead;
        wait(1);
        EXPECT_NE(rival().position(), start) << easing.wins << ' ' << easing.lead;
    }
}

// The bot starts far outside the tested distances and the user stands out of its way, so the
// moment it lets go of the ball marks its shot. The distance is read just after that, and the
// limits carry 20 units of slack.
TEST_F(BeginnersBotTest, AtAnyLevelItShootsOnlyFromNearAndNearerWhenAhead) {
    const auto farthestShot = [this](Easing easing) {
        float farthest = 0;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            kickOffAgainst(easing, seed, 3);
            place(user(), {300, 1000});
            giveBall(rival(), {1300, 540}, {-1, 0});
            if (stepUntil([] { return ball().owner() != &rival(); }, 20))
                farthest = std::max(farthest, rival().rivalGoalPostDist());
        }
        return farthest;
    };
    EXPECT_GT(farthestShot(kPastBeginner), 500);
    EXPECT_LE(farthestShot(kBeginnerLevel), 500 + 20);
    EXPECT_LE(farthestShot(kBeginnerBehind), 380 + 20);
}

// An attack counts only if the ball leaves the bot within 10 seconds and the goal state follows
// within 3 more. The seeds are fixed, so the counts repeat from run to run.
TEST_F(BeginnersBotTest, MostOfItsAttacksGoWideAndMoreWhenAhead) {
    const auto goalsOfTwentyAttacks = [this](Easing easing) {
        int goals = 0;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            kickOffAgainst(easing, seed);
            place(user(), {300, 1000});
            giveBall(rival(), {600, 540}, {-1, 0});
            if (stepUntil([] { return ball().owner() != &rival(); }, 10))
                goals += stepUntil([] { return match().state == State::GOAL; }, 3);
        }
        return goals;
    };
    EXPECT_GE(goalsOfTwentyAttacks(kPastBeginner), 14);
    EXPECT_LE(goalsOfTwentyAttacks(kBeginnerLevel), 10);
    EXPECT_LE(goalsOfTwentyAttacks(kBeginnerBehind), 5);
}

// The limits leave a gap between the groups: under 2 seconds past the beginner's stage, over 3 for
// a beginner, over 6 when the beginner is behind.
TEST_F(BeginnersBotTest, ItLetsABeginnerKeepTheBallAMomentAndLongerWhenAhead) {
    EXPECT_LT(secondsToTakeTheBall(kPastBeginner), 2);
    EXPECT_GT(secondsToTakeTheBall(kBeginnerLevel), 3);
    EXPECT_GT(secondsToTakeTheBall(kBeginnerBehind), 6);
}

// Draws 300 cards because one draw proves little about a random range. With own level 0 and season
// level 2 the card's level must stay within 1 to 4, and it has a club tag exactly when that level
// has reached the one that unlocks clubs.
TEST_F(BotMatchTest, ABotsCardSuitsTheUser) {
    model::ownTeam().level = 0;
    model::DataProxy::userState().seasonState.userSeason.level = 2;
    for (int draw = 0; draw < 300; ++draw) {
        const model::TeamInfoData card = game::BotTeamFactory::createTeamInfo();
        ASSERT_TRUE(card.level >= 1 && card.level <= 4) << card.level;
        ASSERT_NE(card.avatarId, model::ownTeam().avatarId);
        ASSERT_LE(model::AvatarItemData::byId(card.avatarId)->category, model::RarityCategory::Rare);
        ASSERT_EQ(card.clubTag.empty(), card.level < model::DataProxy::gameData().levelByFeature("ClubJoin"));
        ASSERT_EQ(card.stats.history().size(), 5u);
    }
}

} // namespace
} // namespace spotkick::test
