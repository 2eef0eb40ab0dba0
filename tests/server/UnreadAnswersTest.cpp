#include "tests/support/RawSocket.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestPlayer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace spotkick::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowdown = 10;
/// MB that the sanitizer keeps of what was freed, to catch a late use of it.
constexpr double kQuarantine = 256;
#else
constexpr double kSlowdown = 1;
constexpr double kQuarantine = 0;
#endif

/// A request sent again and again on one connection, which never reads an answer.
struct Flood {
    const char* name;
    const char* request;
};

/// Every kind of request, signed in or not. `{uid}` and `{token}` are a player's.
const Flood kFloods[] = {
    {"UnknownPath", "GET /nothing HTTP/1.1\r\n\r\n"},
    {"HostedFile", "GET /AssetBundles_1.0.0/Android/langbundle HTTP/1.1\r\n\r\n"},
    {"UnsignedCall", "POST /functions/game_api_v1/inboxcheck HTTP/1.1\r\nContent-Length: 0\r\n\r\n"},
    {"GameData",
     "POST /functions/game_api_v1/loadgamedata HTTP/1.1\r\nAuthorization: Bearer {token}\r\nContent-Length: 0\r\n\r\n"},
    {"Stream", "GET /db/users/{uid} HTTP/1.1\r\nAuthorization: Bearer {token}\r\n\r\n"},
};

void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.name;
}

/// In MB, over what the server held before the flood: about 20 MB, so 150 MB in all.
constexpr double kMostGrowth = 130 + kQuarantine;
constexpr double kMostKeptAfterClose = 20 + kQuarantine;

double residentMegabytes(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Sends the flood as fast as the server takes it, until told to stop or the server hangs up.
void pour(const RawSocket& socket, const std::string& repeated, const std::atomic<bool>& stop) {
    std::string burst;
    while (burst.size() < 64 * 1024)
        burst += repeated;
    while (!stop && !socket.isClosed())
        if (::send(socket.descriptor(), burst.data(), burst.size(), MSG_DONTWAIT | MSG_NOSIGNAL) <= 0)
            std::this_thread::sleep_for(1ms);
}

/// A connection that sends requests without end and never reads an answer.
class UnreadAnswersTest : public testing::TestWithParam<Flood> {};

TEST_P(UnreadAnswersTest, HoldsLittleOfTheServerAndGivesItBackWhenItCloses) {
    ServerProcess server;
    TestPlayer flooder(server), bystander(server);
    const auto fill = [&](std::string text) {
        for (const auto& [key, value] : {std::pair{"{uid}", flooder.uid()}, {"{token}", flooder.idToken()}})
            for (std::size_t at; (at = text.find(key)) != std::string::npos;)
                text.replace(at, std::string_view(key).size(), value);
        return text;
    };
    const double start = residentMegabytes(server.pid());
    double peak = start;
    std::vector<double> answerTimes;
    {
        const RawSocket socket(RawSocket::Kind::Tcp, server.port());
        std::atomic<bool> stop = false;
        std::thread pourer(pour, std::cref(socket), fill(GetParam().request), std::cref(stop));
        // A server that keeps what comes fails the test long before it fills the machine.
        for (const auto end = Clock::now() + 10s; Clock::now() < end && peak - start < kMostGrowth;) {
            const auto sent = Clock::now();
            EXPECT_EQ(bystander.errorOf("inboxcheck"), "");
            answerTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            peak = std::max(peak, residentMegabytes(server.pid()));
            std::this_thread::sleep_for(50ms);
        }
        stop = true;
        pourer.join();
    }
    std::this_thread::sleep_for(1s);
    const double after = residentMegabytes(server.pid());

    EXPECT_LT(peak - start, kMostGrowth) << "MB, from " << start;
    EXPECT_LT(after - start, kMostKeptAfterClose) << "MB, from " << start;
    std::ranges::sort(answerTimes);
    EXPECT_LT(answerTimes[answerTimes.size() / 2], 50 * kSlowdown) << "ms for another player's call";
    EXPECT_EQ(bystander.errorOf("inboxcheck"), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UnreadAnswersTest, testing::ValuesIn(kFloods),
                         [](const testing::TestParamInfo<Flood>& flood) { return flood.param.name; });

} // namespace
} // namespace spotkick::test
