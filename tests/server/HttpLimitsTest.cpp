/*
 * Talks raw HTTP to a server with tight limits and checks which connections it closes, keeps or
 * answers. The sockets are mostly opened from loopback addresses of their own, so that they do not
 * use up the allowance of the player, whose calls show that others are still served. The server
 * gets on with its work while a test polls it or waits on it, so each expectation comes after a
 * stretch of polling. Sockets close when their objects are destroyed, which makes scopes and
 * containers part of what is tested.
 */
#include "tests/support/RawSocket.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <thread>

namespace spotkick::test {
namespace {

using namespace std::chrono_literals;

// One second for a request and four connections for an address keep the tests short.
constexpr server::HttpLimits kLimits{.requestSeconds = 1, .connectionsPerAddress = 4};
// The blank line that ends the headers is left out, so the request stays unfinished until somebody
// sends it.
constexpr auto kTrickle = "POST /functions/game_api_v1/loadgamedata HTTP/1.1\r\nHost: x\r\n";

class HttpLimitsTest : public testing::Test {
protected:
    std::unique_ptr<RawSocket> trickler() {
        auto socket = std::make_unique<RawSocket>(RawSocket::Kind::Tcp, server.port(), "127.0.0.2");
        socket->send(kTrickle);
        return socket;
    }

    /// Polls for that long, sending a byte on each open socket now and then.
    void trickle(const std::vector<std::unique_ptr<RawSocket>>& sockets, std::chrono::milliseconds time) {
        // Each turn sends one byte to every open socket and then polls for about 100 ms, so 200 ms
        // gives about two turns. The time is checked between turns only. The steady bytes mean
        // that a limit on silence alone would never close these sockets. With no sockets this
        // simply polls.
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            for (const auto& socket : sockets)
                if (!socket->isClosed())
                    socket->send("X");
            for (int beat = 0; beat < 100; ++beat) {
                server.poll();
                std::this_thread::sleep_for(1ms);
            }
        }
    }

    static int openCount(const std::vector<std::unique_ptr<RawSocket>>& sockets) {
        return static_cast<int>(std::ranges::count_if(sockets, [](const auto& socket) { return !socket->isClosed(); }));
    }

    TestServer server{kLimits};
    TestPlayer player{server};
};

TEST_F(HttpLimitsTest, OneAddressHoldsAFewConnectionsAndARequestMustArriveInTime) {
    std::vector<std::unique_ptr<RawSocket>> sockets;
    // Opens one connection more than the limit: five where four are allowed.
    for (int socket = 0; socket <= kLimits.connectionsPerAddress; ++socket)
        sockets.push_back(trickler());
    trickle(sockets, 200ms);
    EXPECT_EQ(openCount(sockets), kLimits.connectionsPerAddress);
    EXPECT_EQ(player.errorOf("inboxcheck"), "") << "another address is answered";

    // Bytes keep arriving, but no request is complete after its second has passed, so the
    // remaining four must go as well.
    trickle(sockets, 2500ms);
    EXPECT_EQ(openCount(sockets), 0);
    EXPECT_EQ(player.errorOf("inboxcheck"), "");
}

TEST_F(HttpLimitsTest, ClosedConnectionsMakeRoomAndAnsweredOnesStayOpen) {
    // Ends the headers and waits for the blank line that closes the answer's headers. Part of the
    // body may still be on its way.
    const auto answerTo = [&](const RawSocket& socket) {
        socket.send("\r\n");
        std::string answer;
        server.waitUntil([&] { return (answer += socket.receive()).find("\r\n\r\n") != std::string::npos; });
        return answer;
    };
    // Twelve rounds against a limit of four. Each temporary socket closes at the end of its
    // statement, so a closed connection that still counted would make the fifth round fail.
    for (int round = 0; round < 3 * kLimits.connectionsPerAddress; ++round)
        EXPECT_THAT(answerTo(*trickler()), testing::StartsWith("HTTP/1.1 401")) << round;

    // Waiting between requests is no fault.
    const auto kept = trickler();
    answerTo(*kept);
    trickle({}, 2500ms);
    EXPECT_FALSE(kept->isClosed());
}

TEST_F(HttpLimitsTest, LiveStreamsCountAgainstTheirAddressUntilTheyClose) {
    std::vector<std::unique_ptr<RawSocket>> streams;
    for (int stream = 0; stream < kLimits.connectionsPerAddress; ++stream) {
        streams.push_back(std::make_unique<RawSocket>(RawSocket::Kind::Tcp, server.port(), "127.0.0.2"));
        streams.back()->send("GET /db/users/" + player.uid() + " HTTP/1.1\r\nAuthorization: Bearer " +
                             player.idToken() + "\r\n\r\n");
    }
    // Sending a request does not mean that it has been taken up. The extra connection may only be
    // tried once the server counts all four streams.
    server.waitUntil([&] { return server.server().liveStreamCount() == streams.size(); });
    std::vector<std::unique_ptr<RawSocket>> more;
    more.push_back(trickler());
    trickle(more, 200ms);
    EXPECT_EQ(openCount(more), 0);

    // A stream outlasts the time for a request, and makes room when it closes.
    trickle({}, 1500ms);
    EXPECT_EQ(openCount(streams), kLimits.connectionsPerAddress);
    // Destroying the socket closes it, and the wait lets the server notice. Without the wait, the
    // next connection could still be counted as a fifth.
    streams.pop_back();
    server.waitUntil([&] { return server.server().liveStreamCount() == streams.size(); });
    more.push_back(trickler());
    trickle(more, 200ms);
    // The first entry was refused earlier and stays closed, so one open socket means that the new
    // one was let in.
    EXPECT_EQ(openCount(more), 1);
}

TEST_F(HttpLimitsTest, AStreamThatIsRefusedLeavesItsConnectionToTheNextRequest) {
    const TestPlayer other(server);
    const RawSocket socket(RawSocket::Kind::Tcp, server.port(), "127.0.0.3");
    const auto answerTo = [&](const std::string& request) {
        socket.send(request);
        std::string answer;
        server.waitUntil([&] { return (answer += socket.receive()).find("\r\n\r\n") != std::string::npos; });
        return answer;
    };
    const std::string token = player.idToken();
    // A player may not stream another player's data. The refusal must leave the connection fit for
    // the call that follows on the same socket.
    EXPECT_THAT(answerTo("GET /db/users/" + other.uid() + " HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\n\r\n"),
                testing::StartsWith("HTTP/1.1 403"));
    EXPECT_THAT(answerTo("POST /functions/game_api_v1/inboxcheck HTTP/1.1\r\nAuthorization: Bearer " + token +
                         "\r\nContent-Length: 0\r\n\r\n"),
                testing::StartsWith("HTTP/1.1 200"));

    // And to the time that a request has to arrive.
    socket.send(kTrickle);
    trickle({}, 2500ms);
    EXPECT_TRUE(socket.isClosed());
}

TEST_F(HttpLimitsTest, CallersWhoHangUpBeforeTheirAnswersCostNothingMore) {
    const std::string call = "POST /functions/game_api_v1/inboxcheck HTTP/1.1\r\nAuthorization: Bearer " +
                             player.idToken() + "\r\nContent-Length: 0\r\n\r\n";
    for (int round = 0; round < 3 * kLimits.connectionsPerAddress; ++round) {
        {
            // The inner scope closes the socket straight after sending, before any answer can be
            // read.
            const RawSocket gone(RawSocket::Kind::Tcp, server.port(), "127.0.0.2");
            gone.send(call);
        }
        // The call is read, and its caller has gone, before it is run and answered.
        std::this_thread::sleep_for(5ms);
        server.poll();
    }
    trickle({}, 100ms);
    EXPECT_EQ(player.errorOf("inboxcheck"), "");
}

TEST_F(HttpLimitsTest, EachRequestSentBeforeAHalfCloseIsAnsweredInTurn) {
    const Json& team = player.loaded["userState"]["gameState"]["teamInfo"];
    const std::string token = player.idToken();
    // The player's own avatar and stadium are sent back as they are, so only the name changes, and
    // its number tells which update came last.
    const auto rename = [&](int number) {
        const std::string form = fmt::format("avatarId={}&stadId={}&userLogo=0&name=Halfway{}", team["avatarId"].dump(),
                                             team["stadId"].dump(), number);
        return fmt::format("POST /functions/game_api_v1/updateteaminfo HTTP/1.1\r\nAuthorization: Bearer {}\r\n"
                           "Content-Length: {}\r\n\r\n{}",
                           token, form.size(), form);
    };
    const RawSocket socket(RawSocket::Kind::Tcp, server.port());
    // Five requests travel in one piece, and then the sending side is shut while the receiving
    // side stays open for the answers.
    socket.send(rename(1) + "GET /nothing HTTP/1.1\r\n\r\n" + rename(2) +
                "GET /AssetBundles_1.0.0/Android/langbundle HTTP/1.1\r\n\r\n" + rename(3));
    ::shutdown(socket.descriptor(), SHUT_WR);
    std::string answers;
    // Appends whatever has come and then tests for the close, so the wait lasts until the server
    // ends the connection.
    server.waitUntil([&] { return (answers += socket.receive(), socket.isClosed()); });

    std::vector<std::string> statuses;
    // "HTTP/1.1 " has nine characters, so the three digits of the status begin nine places on.
    for (std::size_t at = 0; (at = answers.find("HTTP/1.1 ", at)) != std::string::npos; at += 9)
        statuses.push_back(answers.substr(at + 9, 3));
    EXPECT_THAT(statuses, testing::ElementsAre("200", "404", "200", "200", "200"));
    EXPECT_EQ(player.state("gameState/teamInfo/name"), "Halfway3");
}

} // namespace
} // namespace spotkick::test
