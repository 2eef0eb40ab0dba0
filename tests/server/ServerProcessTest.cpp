#include "tests/support/ServerProcess.h"

#include "core/Files.h"
#include "platform/wire/ServerResponseCodes.h"
#include "tests/support/RawSocket.h"
#include "tests/support/TestPlayer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <numeric>
#include <thread>

namespace spotkick::test {
namespace {

using namespace std::chrono_literals;

TEST(ServerProcess, SaysInOneLineWhyItCannotStart) {
    ServerProcess running;
    const TempFolder spare;
    ASSERT_TRUE(replaceFile(spare.path() + "/faulty/settings.json", R"({"leastVersion": "1.x"})"));
    ASSERT_TRUE(replaceFile(spare.path() + "/misspelt/settings.json", R"({"maintainance": true})"));
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("--data {} --port {}", spare.path(), running.port()), "cannot listen"},
        {"--port 0 --data /dev/null/data", "cannot use the data folder"},
        {"--port 0 --data /proc", "cannot open"},
        {"--port 0 --data " + running.dataFolder(), "locked"},
        {"--port 0 --data " + spare.path() + "/faulty", "leastVersion"},
        {"--port 0 --data " + spare.path() + "/misspelt", "maintainance"},
    };
    const std::string output = spare.path() + "/output";
    for (const auto& [options, reason] : cases) {
        const std::string command =
            fmt::format("timeout 20 '{}' {} >{} 2>&1", programPath("spotkick-server"), options, output);
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(readFile(output).value(), testing::MatchesRegex("spotkick-server: [^\n]*" + reason + "[^\n]*\n"));
    }
}

TEST(ServerProcess, KeepsAnsweringWhenDescriptorsRunShort) {
    using namespace std::chrono_literals;
    ServerProcess server;
    TestPlayer player(server);
    constexpr int kDescriptors = 160;
    ASSERT_EQ(
        std::system(fmt::format("prlimit --pid {} --nofile={}:{}", server.pid(), kDescriptors, kDescriptors).c_str()),
        0);

    // The reserve holds all along, not only once the server has caught up with a burst of callers.
    std::atomic<bool> flooding = true;
    std::size_t mostDescriptorsInUse = 0;
    std::thread counter([&] {
        const std::filesystem::path descriptors = fmt::format("/proc/{}/fd", server.pid());
        for (std::error_code error; flooding;) {
            const auto count = std::distance(std::filesystem::directory_iterator(descriptors, error), {});
            mostDescriptorsInUse = std::max(mostDescriptorsInUse, static_cast<std::size_t>(count));
        }
    });

    // More half-sent requests than the server has descriptors, from addresses that each stay under their cap.
    std::vector<std::unique_ptr<RawSocket>> tricklers;
    for (int socket = 0; socket < 300; ++socket) {
        const std::string from = fmt::format("127.0.0.{}", 10 + socket % 10);
        tricklers.push_back(std::make_unique<RawSocket>(RawSocket::Kind::Tcp, server.port(), from.c_str()));
        tricklers.back()->send("POST /functions/game_api_v1/loadgamedata HTTP/1.1\r\nHost: x\r\n");
    }
    // The caller comes after the whole burst, so the server has taken all of it by the time it answers.
    const RawSocket caller(RawSocket::Kind::Tcp, server.port(), "127.0.0.2");
    caller.send("GET /News/Images/none.png HTTP/1.1\r\n\r\n");
    std::string answer;
    for (const auto end = std::chrono::steady_clock::now() + 30s;
         answer.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end;)
        answer += caller.receive(), std::this_thread::sleep_for(1ms);
    flooding = false;
    counter.join();
    EXPECT_LE(mostDescriptorsInUse, kDescriptors - 32);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 404"));
    EXPECT_EQ(player.errorOf("inboxcheck"), "");
}

TEST(ServerProcess, StopsCleanlyOnSigtermAndTellsItsPlayers) {
    ServerProcess server;
    TestPlayer player(server);
    player.enterRoom("final");

    EXPECT_EQ(server.stop(SIGTERM), 0);
    player.awaitState(platform::RelayState::Disconnected);
}

/// Two players who befriend and drop each other without pause. Each step changes the documents of both.
struct Couple {
    enum Stage { Strangers, Invited, Friends, StageCount };

    explicit Couple(ServerProcess& server) : one(server), other(server) {}

    void takeNextStep() {
        const platform::HttpRequest steps[] = {one.request("invitefriend", {{"fid", other.uid()}}),
                                               other.request("acceptfriend", {{"fid", one.uid()}, {"accept", "1"}}),
                                               one.request("removefriend", {{"fid", other.uid()}})};
        one.http.send(steps[acknowledged % StageCount], [this](const platform::HttpResponse& response) {
            if (!response.succeeded())
                return;
            EXPECT_FALSE(parseJson(response.body).contains("error"));
            ++acknowledged;
            takeNextStep();
        });
    }

    TestPlayer one, other;
    int acknowledged = 0;
};

/// Kills the server three times while the couples take their steps, and looks at what it kept each time.
void killUnderLoad(int coupleCount) {
    ServerProcess server;
    std::deque<Couple> couples;
    for (int i = 0; i < coupleCount; ++i)
        couples.emplace_back(server);

    const auto stepsAcknowledged = [&couples] {
        return std::accumulate(couples.begin(), couples.end(), 0L,
                               [](long sum, const Couple& couple) { return sum + couple.acknowledged; });
    };

    for (int kills = 1; kills <= 3; ++kills) {
        for (Couple& couple : couples)
            couple.takeNextStep();
        // Each step waits for the disk, which a busy machine may keep for seconds, so the server fails only when no
        // step at all is acknowledged for a long while.
        server.waitUntil([&] { return couples.front().acknowledged > 20 * kills; }, stepsAcknowledged);
        server.stop(SIGKILL);
        server.waitUntil(
            [&] { return std::ranges::none_of(couples, [](Couple& couple) { return couple.one.http.isBusy(); }); });
        server.start();

        for (Couple& couple : couples) {
            const Json invited = couple.other.state("friendsState");
            EXPECT_EQ(couple.one.state("friendsState/friends").size(), invited["friends"].size());
            const int stage = !invited["friends"].empty()   ? Couple::Friends
                              : !invited["invites"].empty() ? Couple::Invited
                                                            : Couple::Strangers;
            // The step that was under way may have been committed without its answer getting out.
            if (stage == (couple.acknowledged + 1) % Couple::StageCount)
                ++couple.acknowledged;
            EXPECT_EQ(stage, couple.acknowledged % Couple::StageCount);
        }
    }
}

TEST(ServerProcess, ACallThatTheServerReachesAfterItsDeadlineChangesNothing) {
    ServerProcess server;
    TestPlayer player(server);
    const Json team = player.state("gameState/teamInfo");
    const auto rename = [&](const std::string& name, int secondsLeft) {
        platform::HttpRequest request =
            player.request("updateteaminfo", {{"avatarId", std::to_string(team.at("avatarId").get<int>())},
                                              {"stadId", std::to_string(team.at("stadId").get<int>())},
                                              {"userLogo", "1"},
                                              {"name", name}});
        request.headers.push_back(fmt::format("{}: {}", platform::kDeadlineHeader, std::time(nullptr) + secondsLeft));
        return request;
    };

    ::kill(server.pid(), SIGSTOP);
    std::optional<platform::HttpResponse> late;
    player.http.send(rename("Too Late", 1), [&late](const platform::HttpResponse& response) { late = response; });
    for (const auto paused = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - paused < 2500ms;) {
        player.http.poll();
        std::this_thread::sleep_for(10ms);
    }
    ::kill(server.pid(), SIGCONT);
    server.waitUntil([&late] { return late.has_value(); });

    ASSERT_TRUE(late->succeeded()) << late->status << " " << late->error << " " << late->body;
    EXPECT_EQ(parseJson(late->body).value("error", ""), platform::ServerResponseCodes::DeadlinePassed);
    EXPECT_EQ(player.state("gameState/teamInfo"), team);
    EXPECT_FALSE(parseJson(player.fetch(rename("In Time", 60)).body).contains("error"));
    EXPECT_EQ(player.state("gameState/teamInfo/name"), "In Time");
}

TEST(ServerProcess, AKillUnderLoadLosesNoAcknowledgedChangeAndLeavesNoneHalfMade) {
    killUnderLoad(8);
}

/// With this many calls at once, the calls are committed in batches of dozens, and the kill falls within one.
TEST(ServerProcess, AKillInTheMiddleOfABatchKeepsEachAnsweredCallAndNoUnansweredOneInPart) {
    killUnderLoad(100);
}

} // namespace
} // namespace spotkick::test
