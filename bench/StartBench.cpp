/*
 * Times the game from its launch to the first frame of the main screen, and measures the memory it
 * then holds. One server serves all the starts, while each start gets a fresh profile folder, runs
 * the program through a shell and reads its output until the line that tells of the main screen.
 * Medians are reported, so one slow start does not move the figures.
 */
#include "bench/Bench.h"
#include "core/Files.h"
#include "foundation/config/UserSettings.h"
#include "tests/support/ServerProcess.h"

#include <fmt/core.h>

#include <csignal>
#include <cstring>

namespace spotkick::bench {
namespace {

constexpr int kStarts = 5;

struct Start {
    double milliseconds = 0;
    double megabytes = 0;
};

/// Runs the real program as a new player who is past the tutorial, up to the main screen's first frame.
Start startGame(const std::string& serverUrl) {
    const TempFolder profile;
    UserSettings(profile.path()).saveTutorial(true);
    if (!replaceFile(profile.path() + "/config.json", R"({"enableLogs": true})"))
        throw std::runtime_error("cannot write the configuration");
    // The inner shell prints its own process number and then becomes the game through exec, which
    // keeps that number, so the first line read is the game's and not that of timeout. After 30
    // seconds timeout ends a game that hangs, and the reading ends with it.
    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec timeout --foreground 30 "
                    "sh -c 'echo $$; exec \"$@\"' - '{0}' --profile '{1}' --config '{1}/config.json' --server {2} 2>&1",
                    programPath("spotkick"), profile.path(), serverUrl);

    std::FILE* output = nullptr;
    int process = 0;
    bool isShown = false;
    Start start;
    start.milliseconds = millisecondsOf([&] {
        output = ::popen(command.c_str(), "re");
        if (!output || std::fscanf(output, "%d", &process) != 1)
            throw std::runtime_error("the game did not start");
        for (char line[512]; !isShown && std::fgets(line, sizeof line, output);)
            isShown = std::strstr(line, "first frame of Main");
    });
    // The memory can be read only while the game still runs, so the kill comes after.
    if (isShown) {
        start.megabytes = residentMegabytes(process);
        ::kill(process, SIGKILL);
    }
    ::pclose(output);
    if (!isShown)
        throw std::runtime_error("the main screen did not open");
    return start;
}

const Benchmark start{"start", [] {
                          const test::ServerProcess server;
                          std::vector<double> times, memory;
                          for (int i = 0; i < kStarts; ++i) {
                              const auto [milliseconds, megabytes] = startGame(server.url());
                              times.push_back(milliseconds);
                              memory.push_back(megabytes);
                          }
                          report("start-time", percentile(times, 0.5), "ms");
                          report("start-memory", percentile(memory, 0.5), "MB");
                      }};

} // namespace
} // namespace spotkick::bench
