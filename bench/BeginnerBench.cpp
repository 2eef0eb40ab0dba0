#include "bench/Bench.h"
#include "match/rules/Match.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScriptedPlayer.h"

namespace spotkick::bench {
namespace {

using namespace view;

constexpr int kAccounts = 60;
constexpr int kFirstMatches = 3;
constexpr float kMostMatchSeconds = 600;

/// A new account on the real server and catalogue, fresh from the tutorial, plays its first matches as a beginner
/// would (`ScriptedPlayer::kBeginner`) with its own starting team, against the bots and rival cards that the game
/// draws for it. Counts the matches that it wins.
class FirstMatches : public test::Scenario {
public:
    explicit FirstMatches(uint64_t seed) : seed(seed) {}

    void TestBody() override {
        startGame();
        stage().random = Random(seed);
        for (int played = 0; played < kFirstMatches; ++played)
            playMatch(played);
    }

    int wins = 0;

private:
    void playMatch(int played) {
        openScreen(ScreenType::Season);
        settle();
        BasePopup::removeAll();
        tap("Season/startBtn");
        waitUntil([] { return game::Match::getCurrMatch() && game::Match::getCurrMatch()->isPlaying(); });
        game::Match& match = *game::Match::getCurrMatch();
        match.node().add<test::ScriptedPlayer>(seed * kFirstMatches + played, test::kBeginner);
        if (!stepUntil([&match] { return match.isOver(); }, kMostMatchSeconds))
            throw std::runtime_error("the match did not end");
        if (match.getMyTeam().score() > match.getMyRival().score())
            ++wins;
        waitFor("resultPanel/leaveBtn", kMostMatchSeconds);
        wait(2);
        if (isShown("levelupPanel"))
            tap("levelupPanel/skipBtn");
    }

    uint64_t seed;
};

const Benchmark beginner{"bots-beginner", [] {
                             int wins = 0;
                             for (uint64_t seed = 1; seed <= kAccounts; ++seed) {
                                 FirstMatches run(seed);
                                 run.TestBody();
                                 wins += run.wins;
                             }
                             report("bots-beginner", 100.0 * wins / (kAccounts * kFirstMatches), "%");
                         }};

} // namespace
} // namespace spotkick::bench
