#include "match/view/MatchScreen.h"
#include "tests/support/Scenario.h"

#include <fmt/core.h>

namespace spotkick::test {
namespace {

using namespace view;
using server::Account;

/// What the result panel promised and what the wallet then got, as "fans gold".
struct Paid {
    std::string shown, received;
};

class RewardTable : public Scenario {
protected:
    /// Plays a bot match that ends at this score, and reads the panel and the saved account.
    Paid play(int scored, int conceded) {
        const auto wallet = [](Account account) { return std::pair(account.team().fans, account.game().golds); };
        const auto [fansBefore, goldsBefore] = saved(wallet);
        kickOff();
        match().remainingTime = kLastSeconds;
        match().teamAScore = scored;
        match().teamBScore = conceded;
        waitForTheRewards();
        settle();
        const auto [fansAfter, goldsAfter] = saved(wallet);
        Paid paid{fmt::format("{} {}", textOf("fanPrizeTxt"), textOf("resultPanel/goldTxt")),
                  fmt::format("+ {} + {}", fansAfter - fansBefore, goldsAfter - goldsBefore)};
        tap("resultPanel/leaveBtn");
        waitFor(ScreenType::Main);
        return paid;
    }

    /// A level-up covers the panel, once as the new level arrives and again when the count ends, until it is skipped.
    void waitForTheRewards() {
        for (bool counted = false; !counted;) {
            if (!stepUntil([] { return isShown("resultPanel/leaveBtn") || isShown("levelupPanel"); }))
                throw std::runtime_error("the rewards were never counted");
            counted = isShown("resultPanel/leaveBtn");
            if (counted)
                wait(kLevelUpSeconds);
            if (isShown("levelupPanel"))
                tap("levelupPanel/skipBtn");
        }
    }

    static constexpr float kLevelUpSeconds = 2;
    /// Short enough that the bot cannot score again.
    static constexpr float kLastSeconds = 0.2f;
};

TEST_F(RewardTable, TheResultPanelShowsWhatTheServerPaysForEveryResultAndStadium) {
    const struct {
        int scored, conceded, stadium, seasonLevel;
    } cases[] = {{3, 1, 20, 0}, {2, 2, 20, 0}, {2, 4, 20, 0}, {0, 3, 20, 0}, {12, 3, 21, 0},
                 {1, 2, 22, 0}, {4, 4, 23, 1}, {2, 0, 24, 2}, {3, 5, 25, 3}, {5, 1, 25, 4}};
    startGame();
    for (const auto& [scored, conceded, stadium, seasonLevel] : cases) {
        SCOPED_TRACE(fmt::format("{}-{} in stadium {} at season level {}", scored, conceded, stadium, seasonLevel));
        editPlayer([&](Account account) {
            account.team().stadId = stadium;
            account.season().userSeason.level = seasonLevel;
            account.game().energyFillStartTime = 0;
            account.chests().slots.clear();
        });
        const auto [shown, received] = play(scored, conceded);
        EXPECT_EQ(shown, received);
    }
}

TEST_F(RewardTable, AWinThatBringsANewLevelShowsTheLevelUpOnce) {
    startGame();
    editPlayer([](Account account) { account.team().fans = account.catalogue().levels[1].fans - 1; });
    kickOff();
    match().remainingTime = kLastSeconds;
    match().teamAScore = 3;
    int opened = 0;
    for (const double end = stage().time() + 20; stage().time() < end;) {
        step();
        if (isShown("levelupPanel/skipBtn") && canTouch("levelupPanel/skipBtn")) {
            ++opened;
            tap("levelupPanel/skipBtn");
        }
    }

    EXPECT_TRUE(isShown("resultPanel/leaveBtn"));
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace spotkick::test
