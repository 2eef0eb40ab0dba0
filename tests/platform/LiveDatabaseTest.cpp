/*
 * Runs the live database end to end: a test server, a player whose listeners share one event
 * stream, and raw sockets that open the same stream by hand. Changes are written on the server
 * side, and each listener callback adds a line of text to a shared list, which a test waits on,
 * takes and empties. The later tests leave the listeners aside and watch how many streams stay
 * alive when readers stall or hang up.
 */
#include "platform/wire/EventStream.h"
#include "server/functions/Call.h"
#include "tests/support/RawSocket.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace spotkick::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class LiveDatabaseTest : public testing::Test {
protected:
    // Replaces the whole value under the notes, so a key left out of the new value counts as
    // removed.
    void write(const Json& value) {
        server.edit(player.uid(), [&](server::Call& call) { call.store().edit<Json>(notes) = value; });
    }

    // Records "label key value", or the error text in place of the value when the event carries
    // one.
    void listen(const std::string& path, ListenTo kind, const std::string& label) {
        player.database.listen(path, kind, *listener, [this, label](const DatabaseEvent& event) {
            heard.push_back(label + ' ' + event.key + ' ' + (event.error.empty() ? event.value.dump() : event.error));
        });
    }

    // Waits for at least this many lines, then takes all of them. A surplus line that has already
    // come therefore fails the caller's exact comparison, and a later one turns up in the next
    // call.
    std::vector<std::string> hear(std::size_t count) {
        server.waitUntil([&] { return heard.size() >= count; });
        return std::exchange(heard, {});
    }

    void awaitStreams(std::size_t count) {
        server.waitUntil([&] { return server.server().liveStreamCount() == count; });
    }

    /// A stream that nobody reads.
    std::unique_ptr<RawSocket> openUnread() {
        // The request is written out by hand and the socket is returned without receiving, so the
        // server's bytes pile up until the test reads them.
        auto socket = std::make_unique<RawSocket>(RawSocket::Kind::Tcp, server.port());
        socket->send("GET /db/users/" + player.uid() + " HTTP/1.1\r\nAuthorization: Bearer " + player.idToken() +
                     "\r\n\r\n");
        return socket;
    }

    // The order of these members matters: the player is made from the server, and the path from
    // the player's uid.
    TestServer server;
    TestPlayer player{server};
    const std::string notes = "users/" + player.uid() + "/notes";
    // Optional, so that a test can destroy the owner early and with it the listeners.
    std::optional<Owner> listener{std::in_place};
    std::vector<std::string> heard;
};

TEST_F(LiveDatabaseTest, ListenersHearThePresentAndThenOnlyWhatChanges) {
    write({{"a", 1}, {"b", 2}});
    listen(notes + "/a", ListenTo::Value, "value");
    listen(notes + "/missing", ListenTo::Value, "value");
    listen(notes, ListenTo::ChildAdded, "added");
    listen(notes, ListenTo::ChildChanged, "changed");
    listen(notes, ListenTo::ChildRemoved, "removed");
    // Changed and removed listeners have nothing to say about the present, so five listeners give
    // four lines.
    EXPECT_THAT(hear(4), ElementsAre("value a 1", "value missing null", "added a 1", "added b 2"));
    EXPECT_EQ(server.server().liveStreamCount(), 1U);

    write({{"b", 3}, {"c", 4}});
    // The missing path is still null and stays silent. A removal carries the last value the child
    // had.
    EXPECT_THAT(hear(4), ElementsAre("value a null", "added c 4", "changed b 3", "removed a 1"));

    server.edit(player.uid(), [&](server::Call& call) { call.store().remove(notes); });
    EXPECT_THAT(hear(2), ElementsAre("removed b 3", "removed c 4"));

    listener.reset();
    awaitStreams(0);
}

TEST_F(LiveDatabaseTest, CatchesUpAfterARestartThatOutlastedItsToken) {
    // "kept" has the same value before and after the outage, so it must not be announced a second
    // time.
    write({{"kept", 1}, {"gone", 2}});
    listen(notes, ListenTo::ChildAdded, "added");
    listen(notes, ListenTo::ChildRemoved, "removed");
    hear(2);

    server.stop();
    // The token's whole life passes while the server is down, so the stream cannot simply resume
    // with the old one.
    server.passTime(server::kIdToken.lifeSeconds);
    server.start();
    write({{"kept", 1}, {"new", 3}});

    EXPECT_THAT(hear(2), ElementsAre("added new 3", "removed gone 2"));
}

TEST_F(LiveDatabaseTest, OthersDataIsDeniedAndABanEndsOnesOwnStream) {
    const TestPlayer other(server);
    listen("users/" + other.uid() + "/gameState", ListenTo::Value, "value");
    EXPECT_THAT(hear(1), ElementsAre("value gameState permission denied"));

    listen(notes, ListenTo::Value, "value");
    // Takes the first value off the list, so that the next line heard can come only from the ban.
    hear(1);
    server.changeSettings([&](server::Settings& settings) { settings.bans[player.uid()] = {server.now(), 60, ""}; });
    write("unheard");
    EXPECT_THAT(hear(1), ElementsAre("value notes permission denied"));
}

TEST_F(LiveDatabaseTest, AReaderThatStallsIsDropped) {
    const auto stalled = openUnread();
    awaitStreams(1);

    // Up to 58 writes of 500,000 bytes, about 29 MB, each with another letter so that it is a real
    // change. The loop ends early once the stream is dropped.
    for (char filler = 'A'; filler <= 'z' && server.server().liveStreamCount() > 0; ++filler) {
        write(std::string(500'000, filler));
        server.poll();
    }
    awaitStreams(0);
}

/// A stream read as it comes: the numbers that its changes gave to notes/n, in order.
struct Hearer {
    void hear() {
        const std::string bytes = socket->receive();
        // The status line is cut from the first bytes received, while the event reader is fed
        // everything, the HTTP head included.
        if (head.empty())
            head = bytes.substr(0, bytes.find("\r\n"));
        for (const StreamEvent& event : reader.feed(bytes))
            if (event.name == kChangeEvent)
                numbers.push_back(parseJson(event.data)["notes"]["n"].get<int>());
    }

    std::unique_ptr<RawSocket> socket;
    EventStreamReader reader;
    std::string head;
    std::vector<int> numbers;
};

TEST_F(LiveDatabaseTest, AReaderWhoStallsOrHangsUpCostsTheOthersNoChange) {
    Hearer reader{openUnread()};
    Hearer stalled{openUnread()};
    auto hangsUp = openUnread();
    awaitStreams(3);

    // Gone while the change meant for it waits to be written.
    hangsUp.reset();
    write({{"n", 1}});
    awaitStreams(2);

    const std::string padding(100'000, '.');
    constexpr int kChanges = 100;
    // Counting starts at 2 because the unpadded write above was 1. The padding makes about 9.9 MB
    // in all, which the stalled socket leaves unread while the other is drained each round.
    for (int n = 2; n <= kChanges; ++n) {
        write({{"n", n}, {"padding", padding}});
        server.poll();
        reader.hear();
    }
    awaitStreams(1);
    // The comma reads first and then tests the count, so each poll of the condition also makes
    // progress.
    server.waitUntil([&] { return reader.hear(), reader.numbers.size() >= kChanges; });

    std::vector<int> all(kChanges);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(reader.numbers, all);
    EXPECT_EQ(reader.head, "HTTP/1.1 200 OK");

    // The one dropped heard its changes in order up to where it fell behind, and was hung up on.
    server.waitUntil([&] { return stalled.hear(), stalled.socket->isClosed(); });
    EXPECT_THAT(stalled.numbers, testing::Not(testing::IsEmpty()));
    EXPECT_LT(stalled.numbers.size(), all.size());
    EXPECT_TRUE(std::equal(stalled.numbers.begin(), stalled.numbers.end(), all.begin()));
}

} // namespace
} // namespace spotkick::test
