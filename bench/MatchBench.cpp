#include "app/Game.h"
#include "bench/Bench.h"
#include "bench/Frames.h"
#include "core/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "tests/support/ScriptedPlayer.h"

#include <fmt/core.h>

namespace spotkick::bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMatchesPerLevel = 200;
constexpr int kTimedMatches = 10;
constexpr int kMiddleLevel = 3;

/// The whole game on canned data.
struct CannedGame {
    CannedGame() { game.openScene(*Scene::named("MatchTest")); }

    TempFolder profile;
    app::Game game{{.profile = profile.path()}};
};

game::Match& startScriptedMatch(int botLevel, uint64_t seed) {
    game::Match& match = test::startBotMatch(botLevel, seed);
    match.node().add<test::ScriptedPlayer>(seed);
    return match;
}

/// The bot's goals less the player's.
int playMatch(int botLevel, uint64_t seed) {
    const game::Match& match = startScriptedMatch(botLevel, seed);
    while (!match.isOver())
        stage().step(kFrame);
    return match.teamBScore - match.teamAScore;
}

void reportSpeed() {
    const CannedGame canned;
    const double milliseconds = millisecondsOf([] {
        for (int seed = 0; seed < kTimedMatches; ++seed)
            playMatch(kMiddleLevel, seed);
    });
    report("match-speed", stage().time() * 1000 / milliseconds, "x");
}

void reportFrames() {
    const CannedGame canned;
    Window window(stage(), kBenchWindow);
    game::Match& match = startScriptedMatch(kMiddleLevel, 1);
    // Pictures are loaded behind the lobby, while nobody plays.
    while (!match.isPlaying())
        timeFrame(window);

    const auto powerups = enumValues<model::PowerupType>();
    std::vector<double> frames;
    for (size_t next = 0; !match.isOver();) {
        frames.push_back(timeFrame(window));
        const float played = 1 - match.remainingTime / Config::MatchTime();
        if (match.isPlaying() && next < played * powerups.size())
            match.teamA->usePowerup(powerups[next++]);
    }
    const double median = percentile(frames, 0.5);
    report("match-frame", median, "ms");
    report("match-frame-p99", percentile(frames, 0.99), "ms");
    report("match-frame-over-floor", median / frameFloor(window), "x");
}

const Benchmark matches{"match", [] {
                            reportSpeed();
                            reportFrames();
                        }};

const Benchmark bots{"bots", [] {
                         const CannedGame canned;
                         for (int level = 1; level <= Config::AISettingCount; ++level) {
                             double sum = 0;
                             for (int seed = 0; seed < kMatchesPerLevel; ++seed)
                                 sum += playMatch(level, seed);
                             report(fmt::format("bots-{}", level), sum / kMatchesPerLevel, "goals");
                         }
                     }};

} // namespace
} // namespace spotkick::bench
