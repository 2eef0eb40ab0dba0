#include "bench/Bench.h"
#include "bench/Frames.h"
#include "foundation/config/Config.h"
#include "match/rules/Match.h"
#include "tests/support/KeyboardBeginner.h"
#include "tests/support/Scenario.h"

namespace spotkick::bench {
namespace {

using namespace view;

constexpr int kAccounts = 60;
constexpr int kIdleAccounts = 20;
constexpr int kFirstMatches = 3;
constexpr float kMostMatchSeconds = 600;

/// A new account on the real server and catalogue, fresh from the tutorial, plays its first matches with its own
/// starting team, against the bots and rival cards that the game draws for it. The user's side is played at the keys
/// of a window by a `KeyboardBeginner`, or not at all.
class FirstMatches : public test::Scenario {
public:
    FirstMatches(uint64_t seed, bool idle) : seed(seed), idle(idle) {}

    void TestBody() override {
        startGame();
        minutes = Config::MatchTime() / 60.0;
        window.emplace(stage(), kBenchWindow);
        stage().random = Random(seed);
        for (int played = 0; played < (idle ? 1 : kFirstMatches); ++played)
            playMatch(played);
    }

    void step() override {
        if (window)
            window->pollEvents();
        Scenario::step();
    }

    int wins = 0;
    int goalsAgainst = 0;
    double minutes = 0;

private:
    void playMatch(int played) {
        openScreen(ScreenType::Season);
        settle();
        BasePopup::removeAll();
        tap("Season/startBtn");
        waitUntil([] { return game::Match::getCurrMatch() && game::Match::getCurrMatch()->isPlaying(); });
        game::Match& match = *game::Match::getCurrMatch();
        if (!idle)
            match.node().add<test::KeyboardBeginner>(seed * kFirstMatches + played);
        if (!stepUntil([&match] { return match.isOver(); }, kMostMatchSeconds))
            throw std::runtime_error("the match did not end");
        if (match.getMyTeam().score() > match.getMyRival().score())
            ++wins;
        goalsAgainst += match.getMyRival().score();
        waitFor("resultPanel/leaveBtn", kMostMatchSeconds);
        wait(2);
        if (isShown("levelupPanel"))
            tap("levelupPanel/skipBtn");
    }

    uint64_t seed;
    bool idle;
    std::optional<Window> window;
};

const Benchmark beginner{"bots-beginner", [] {
                             int wins = 0;
                             for (uint64_t seed = 1; seed <= kAccounts; ++seed) {
                                 FirstMatches run(seed, false);
                                 run.TestBody();
                                 wins += run.wins;
                             }
                             report("bots-beginner", 100.0 * wins / (kAccounts * kFirstMatches), "%");
                         }};

const Benchmark idle{"bots-idle-goals", [] {
                         int goals = 0;
                         double minutes = 0;
                         for (uint64_t seed = 1; seed <= kIdleAccounts; ++seed) {
                             FirstMatches run(seed, true);
                             run.TestBody();
                             goals += run.goalsAgainst;
                             minutes += run.minutes;
                         }
                         report("bots-idle-goals", goals / minutes, "goals/min");
                     }};

} // namespace
} // namespace spotkick::bench
