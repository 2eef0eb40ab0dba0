/*
 * Puts the relay of a running test server through its rooms, filters, refusals and timeouts over
 * loopback sockets. Peer goes through the game's own relay client, while RawPeer drives ENet
 * directly and so can send messages in an order that a proper client would not. Both record what
 * arrives, and a test sends something, then lets TestServer::waitUntil run until the expected
 * answer or event has been recorded. Without such a wait, the recorded members show only what has
 * come in so far.
 */
#include "platform/relay/RelayConnection.h"
#include "platform/wire/RoomFilter.h"
#include "server/auth/Tokens.h"
#include "tests/support/RawSocket.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace spotkick::test {
namespace {

using namespace platform;
using testing::ElementsAre;

/// A player who keeps what the relay says.
struct Peer : TestPlayer {
    // The handlers are connected before connectRelay, so that nothing heard while connecting is
    // missed. They capture this, so a Peer has to stay where it was built.
    explicit Peer(TestServer& server) : TestPlayer(server), server(server) {
        relay.onEvent.connect([this](const RelayEvent& event) { events.push_back(event); });
        relay.onResponse.connect([this](const RelayResponse& response) { lastResponse = response; });
        relay.onStatusChanged.connect([this](RelayStatus status) { lastStatus = status; });
        connectRelay();
    }

    // The argument is evaluated first, so the request is already on its way when the previous
    // response is cleared. That relies on sending not delivering the response itself; it has to
    // come in during the wait.
    RelayResponse answerTo(bool wasSent) {
        EXPECT_TRUE(wasSent);
        lastResponse.reset();
        server.waitUntil([this] { return lastResponse.has_value(); });
        return *lastResponse;
    }

    bool gets(bool wasSent) { return answerTo(wasSent).error.empty(); }

    // Events are never cleared, so count is the total since the peer was built, not the number of
    // new ones. The result holds everything heard, which may be more than count.
    std::vector<int> codes(std::size_t count) {
        server.waitUntil([&] { return events.size() >= count; });
        std::vector<int> heard;
        for (const RelayEvent& event : events)
            heard.push_back(event.code);
        return heard;
    }

    TestServer& server;
    std::vector<RelayEvent> events;
    std::optional<RelayResponse> lastResponse;
    RelayStatus lastStatus{};
};

/// A relay session that says what it is told to, byte for byte.
class RawPeer {
public:
    explicit RawPeer(TestServer& server) : server(server) {
        // ENet keeps the host address in network byte order but the port in the byte order of the
        // machine, so only the address is converted.
        const ENetAddress address{htonl(INADDR_LOOPBACK), static_cast<enet_uint16>(server.port())};
        // This call only queues the connection. The handshake takes place while await services the
        // socket.
        peer = enet_host_connect(socket.get(), &address, kRelayChannels, 0);
        await(ENET_EVENT_TYPE_CONNECT);
    }

    void send(const Bytes& message) { sendRelayMessage(*peer, message); }

    /// Greets the relay with a token of its own and enters the region.
    void enter(const std::string& token) {
        // Both requests leave without waiting in between, and the answers come in the same order.
        // The first hear() therefore takes the answer to the greeting, and the second has to be
        // the one about the region.
        send(encodeRequest(request::Hello{token, "test", "1"}));
        send(encodeRequest(request::EnterRegion{"local"}));
        hear();
        EXPECT_TRUE(std::holds_alternative<notice::RegionEntered>(hear()));
    }

    RelayNotice hear() {
        await(ENET_EVENT_TYPE_RECEIVE);
        return decodeNotice({lastPacket.data(), lastPacket.size()}).value();
    }

    // The relay gives its reason in the data field of ENet's disconnect event. Notices that arrive
    // before it are passed over, so a test needn't read the answers to its earlier messages.
    RelayRefusal refusal() {
        await(ENET_EVENT_TYPE_DISCONNECT);
        return static_cast<RelayRefusal>(lastEvent.data);
    }

private:
    // Events of other types than the awaited one are dropped, so messages must be awaited in the
    // order they are expected.
    void await(ENetEventType type) {
        server.waitUntil([&] {
            // With a timeout of 0 the call returns at once with at most one event, which leaves
            // waitUntil free to run the server in between. When nothing has happened, ENet sets
            // the type to none and the packet to null.
            enet_host_service(socket.get(), &lastEvent, 0);
            // A received packet is the receiver's to destroy, whatever event was awaited. Its
            // bytes are copied to lastPacket because hear() reads them after the packet is gone.
            const RelayPacket unread(lastEvent.packet);
            if (unread)
                lastPacket.assign(unread->data, unread->data + unread->dataLength);
            return lastEvent.type == type;
        });
    }

    TestServer& server;
    RelayHost socket = createRelayHost(nullptr, 1);
    // Belongs to the ENet host in socket and is valid only as long as that is.
    ENetPeer* peer = nullptr;
    ENetEvent lastEvent{};
    Bytes lastPacket;
};

class RelayTest : public testing::Test {
protected:
    // Declared before the peers, because they connect to it in their constructors and must be
    // destroyed before it.
    TestServer server;
    Peer host{server}, guest{server}, third{server};
};

TEST_F(RelayTest, TwoPlayersExchangeEventsAndTheOneWhoStaysBecomesHost) {
    host.enterRoom("final");
    guest.enterRoom("final");
    EXPECT_TRUE(host.relay.isHost());
    EXPECT_FALSE(guest.relay.isHost());

    guest.relay.raiseEvent({3, {1, 2, 255}}, Delivery::Reliable);
    guest.relay.raiseEvent({1, {9}}, Delivery::Unreliable);
    // The host hears of its own joining as well as the guest's, so the guest's two events are the
    // third and fourth.
    EXPECT_THAT(host.codes(4), ElementsAre(kPlayerJoinedEvent, kPlayerJoinedEvent, 3, 1));
    EXPECT_THAT(host.events[2].content, ElementsAre(1, 2, 255));

    host.leaveRoom();
    // Exactly two events show that the guest's own events, 3 and 1, were not sent back to it.
    EXPECT_THAT(guest.codes(2), ElementsAre(kPlayerJoinedEvent, kPlayerLeftEvent));
    EXPECT_TRUE(guest.relay.isHost());
    EXPECT_FALSE(third.gets(third.relay.joinRoom("final"))) << "the inactive player keeps the seat";

    // Now neither of the two is active in the room, so the seats kept for them no longer hold it
    // open and its name is free again.
    guest.relay.disconnect();
    guest.connectRelay();
    EXPECT_TRUE(third.gets(third.relay.createRoom("final", {}))) << "the empty room has closed";
}

TEST_F(RelayTest, ARandomJoinFindsOnlyOpenListedRoomsThatPassTheFilter) {
    // For example, joinsNear(4, 6, x) asks for "C0 >= 4 AND C0 <= 6 AND C2 != " followed by x in
    // quotes.
    const auto joinsNear = [&](int least, int most, const std::string& lastRival) {
        const std::string filter =
            fmt::format("C0 >= {} AND C0 <= {} AND C2 != {}", least, most, RoomFilter::quote(lastRival));
        return guest.gets(guest.relay.joinRandomRoom("default", filter, 2));
    };
    third.enterRoom("hidden", {.isVisible = false, .properties = {{"C0", 5}, {"C2", third.uid()}}});
    host.enterRoom("listed", {.properties = {{"C0", 6}, {"C2", host.uid()}}});

    // Only the hidden room has a C0 of 5, and a random join must not find it. The listed room has
    // 6.
    EXPECT_FALSE(joinsNear(5, 5, ""));
    // The range of 4 to 6 takes in the listed room, but its C2 is the very rival to be avoided.
    EXPECT_FALSE(joinsNear(4, 6, host.uid()));
    // A filter that breaks off in the middle is refused and doesn't count as one that lets every
    // room through.
    EXPECT_FALSE(guest.gets(guest.relay.joinRandomRoom("default", "1 = 1 OR", 2)));
    EXPECT_FALSE(guest.gets(guest.relay.createRoom("listed", {})));
    EXPECT_FALSE(guest.gets(guest.relay.joinRoom("unheard-of")));
    ASSERT_TRUE(joinsNear(4, 6, ""));
    EXPECT_EQ(guest.relay.room()->name, "listed");

    guest.leaveRoom();
    third.relay.closeRoom();
    // The join below must not overtake the closing, so this waits until the maker's own view of
    // the room has changed. Being hidden alone doesn't stop a join by name.
    server.waitUntil([&] { return !third.relay.room()->isOpen; });
    EXPECT_FALSE(guest.gets(guest.relay.joinRoom("hidden")));
}

TEST_F(RelayTest, ARandomJoinThatFindsNothingCanCreateARoomInTheSameStep) {
    const RoomOptions own{.properties = {{"C0", 5}}};
    ASSERT_TRUE(host.gets(host.relay.joinRandomOrCreateRoom("C0 = 5", "first", own)));
    // The guest's filter matches the room that the host has just made, so the name "second" goes
    // unused.
    ASSERT_TRUE(guest.gets(guest.relay.joinRandomOrCreateRoom("C0 = 5", "second", own)));
    EXPECT_EQ(guest.relay.room()->name, "first");
    EXPECT_FALSE(guest.relay.isHost());

    ASSERT_TRUE(third.gets(third.relay.joinRandomOrCreateRoom("C0 = 5", "third", own))) << "the first room is full";
    EXPECT_EQ(third.relay.room()->name, "third");
    EXPECT_TRUE(third.relay.isHost());
    third.leaveRoom();
    // Neither earlier room can take the player, so the request falls through to creating one, and
    // "first" still exists.
    EXPECT_FALSE(third.gets(third.relay.joinRandomOrCreateRoom("C0 = 5", "first", own))) << "a name is taken once";
}

TEST_F(RelayTest, TellsWhoIsOnlineAndWhenItStops) {
    third.relay.disconnect();
    host.enterRoom("busy");
    // The answers stand in the order of the ids asked for. An id that belongs to nobody counts as
    // offline and is no error.
    EXPECT_THAT(guest.answerTo(guest.relay.findFriends({third.uid(), host.uid(), "nobody"})).isOnline,
                ElementsAre(false, true, false));

    server.stop();
    host.awaitState(RelayState::Disconnected);
    EXPECT_EQ(host.lastStatus, RelayStatus::ServerStopped);
    EXPECT_FALSE(host.relay.raiseEvent({1}, Delivery::Reliable));
}

TEST_F(RelayTest, ARivalWhoFallsSilentIsTimedOut) {
    host.enterRoom("final");
    guest.enterRoom("final");
    // The guest is no longer run with the server, so it stops acknowledging without saying
    // goodbye. The host's third event, after the two joins, can then come only from the relay
    // giving up on it.
    server.onPoll.disconnect(guest);
    EXPECT_EQ(host.codes(3).back(), kPlayerLeftEvent);
}

TEST_F(RelayTest, BadPeersAreTurnedAwayAndTheMatchGoesOn) {
    host.enterRoom("final");
    guest.enterRoom("final");

    const server::Tokens& tokens = server.server().backend().tokens();
    const auto hello = [](const std::string& token) { return encodeRequest(request::Hello{token, "test", "1"}); };
    const Bytes expired = hello(tokens.issue(server::kRelayToken, third.uid()));
    // The token above was issued before this jump of exactly its lifetime, which is enough to make
    // it expire.
    server.passTime(server::kRelayToken.lifeSeconds);
    // A function rather than a value, because a token starts only one session. The case with two
    // greetings needs two fresh tokens, or it would be refused for its token and not for the
    // repeated greeting.
    const auto sound = [&] { return hello(tokens.issue(server::kRelayToken, third.uid())); };
    const Bytes region = encodeRequest(request::EnterRegion{"local"});
    const Bytes room = encodeRequest(request::CreateRoom{"own", {}});
    const struct {
        const char* what;
        std::vector<Bytes> messages;
        // Cases that name no refusal expect this one.
        RelayRefusal refusal = RelayRefusal::BrokeProtocol;
    } cases[] = {
        {"an ID token", {hello(third.idToken())}, RelayRefusal::BadToken},
        {"an expired token", {expired}, RelayRefusal::BadToken},
        {"no greeting", {encodeRequest(request::JoinRoom{"final"})}},
        {"an unknown message", {sound(), {99}}},
        {"a second greeting", {sound(), sound()}},
        {"an event outside a room", {sound(), region, encodeRequest(request::RaiseEvent{1})}},
        {"a second room", {sound(), region, room, room}},
        {"the relay's own event", {sound(), region, room, encodeRequest(request::RaiseEvent{kPlayerLeftEvent})}},
    };
    for (const auto& [what, messages, refusal] : cases) {
        RawPeer peer(server);
        for (const Bytes& message : messages)
            peer.send(message);
        EXPECT_EQ(peer.refusal(), refusal) << what;
    }

    const RawSocket noise(RawSocket::Kind::Udp, server.port());
    Random random(3);
    // Sends 200 datagrams with lengths of 0, 7, 14 and so on up to 1393. The fixed seed makes the
    // bytes the same in each run.
    for (int length = 0; length < 1400; length += 7) {
        std::string datagram(length, 0);
        std::ranges::generate(datagram, [&] { return static_cast<char>(random.next()); });
        noise.send(datagram);
        server.poll();
    }

    guest.relay.raiseEvent({7}, Delivery::Reliable);
    EXPECT_EQ(host.codes(3).back(), 7);
}

TEST_F(RelayTest, PrivateRoomsAdmitOnlyThoseTheyAreFor) {
    // A hidden room of one's own is for a match against a bot.
    const std::string own = "pumatch" + host.uid() + "123";
    host.enterRoom(own, {.isVisible = false});
    EXPECT_FALSE(guest.gets(guest.relay.joinRoom(own)));
    // A refused join must not turn into the creation of a room under that name either.
    EXPECT_FALSE(guest.gets(guest.relay.joinOrCreateRoom(own, {})));
    host.leaveRoom();

    // A friendly's name is its maker's, and a challenge says whom it invites.
    const std::string friendly = "rn" + host.uid() + "4242";
    // The room doesn't exist yet, so this is about creating it: a stranger can't take a name that
    // carries the host's uid.
    EXPECT_FALSE(third.gets(third.relay.joinOrCreateRoom(friendly, {})));
    host.call("invitefriend", {{"fid", guest.uid()}});
    guest.call("acceptfriend", {{"fid", host.uid()}, {"accept", "1"}});
    // The challenge ties the guest to this exact room name. That is what admits the guest below,
    // while the third player stays out.
    host.call("friendmatchchallenge", {{"fid", guest.uid()}, {"roomName", friendly}});
    host.enterRoom(friendly, {.isVisible = false});
    EXPECT_FALSE(third.gets(third.relay.joinRoom(friendly)));
    EXPECT_TRUE(guest.gets(guest.relay.joinRoom(friendly)));

    // Its rematch is for the same two.
    host.leaveRoom();
    guest.leaveRoom();
    EXPECT_FALSE(third.gets(third.relay.joinOrCreateRoom(friendly + "R", {})));
    // The guest may open the rematch room although the name carries the host's uid, so either of
    // the two can come first.
    EXPECT_TRUE(guest.gets(guest.relay.joinOrCreateRoom(friendly + "R", {.isVisible = false})));
    EXPECT_TRUE(host.gets(host.relay.joinOrCreateRoom(friendly + "R", {.isVisible = false})));

    // A challenge sent as a link names nobody, so whoever has it may join the room that its maker opened.
    const std::string linked = "rn" + third.uid() + "99";
    // A session can be in one room at a time, so the host leaves the rematch before it joins
    // another.
    host.leaveRoom();
    third.enterRoom(linked, {.isVisible = false});
    EXPECT_TRUE(host.gets(host.relay.joinRoom(linked)));
}

TEST_F(RelayTest, APlayerHoldsAFewSessionsAndATokenStartsOne) {
    // Ends the session that the fixture opened for this player, so that the three below are all
    // that count.
    third.relay.disconnect();
    const auto token = [&] { return server.server().backend().tokens().issue(server::kRelayToken, third.uid()); };
    std::vector<std::unique_ptr<RawPeer>> sessions;
    for (int session = 0; session < 3; ++session)
        sessions.emplace_back(std::make_unique<RawPeer>(server))->enter(token());

    const std::string twice = token();
    RawPeer newest(server);
    newest.enter(twice);
    // Three sessions fit, and the fourth pushes out the first.
    EXPECT_EQ(sessions[0]->refusal(), RelayRefusal::Full) << "the newest takes the place of the oldest";
    RawPeer again(server);
    again.send(encodeRequest(request::Hello{twice, "test", "1"}));
    EXPECT_EQ(again.refusal(), RelayRefusal::BadToken);
    // This is the oldest session left, so it would be the next to go. Its answer shows that the
    // refused greeting cost nobody a place.
    sessions[1]->send(encodeRequest(request::Ping{}));
    EXPECT_TRUE(std::holds_alternative<notice::Pong>(sessions[1]->hear()));
}

TEST_F(RelayTest, AFloodOfEmptyDatagramsHoldsUpNobody) {
    host.enterRoom("final");
    guest.enterRoom("final");
    const RawSocket noise(RawSocket::Kind::Udp, server.port());
    // The server isn't polled in this loop, so the datagrams pile up ahead of the guest's event.
    // ENet's receive gives 0 for an empty datagram just as it does when nothing is waiting.
    for (int sent = 0; sent < 3000; ++sent)
        noise.send("");
    guest.relay.raiseEvent({7}, Delivery::Reliable);

    // A few beats are enough for everything that waits, empty or not.
    for (int beat = 0; beat < 50 && host.events.size() < 3; ++beat) {
        server.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(host.events.size(), 3U);
    EXPECT_EQ(host.events.back().code, 7);
    Peer newcomer(server);
    EXPECT_TRUE(newcomer.gets(newcomer.relay.createRoom("next", {})));
}

TEST_F(RelayTest, ReliableEventsArriveInOrderOverALossyLine) {
    host.enterRoom("final");
    const auto line = RelayConnection::open(server.url());
    // This line is not a Peer, so its notices are drained here, each time before the condition is
    // checked.
    const auto await = [&](const std::function<bool()>& condition) {
        server.waitUntil([&] {
            while (line->receive()) {
            }
            return condition();
        });
    };
    await([&] { return line->socket().connectedPeers == 1; });
    const std::string token = server.server().backend().tokens().issue(server::kRelayToken, guest.uid());
    line->send(request::Hello{token, "test", "1"}, Delivery::Reliable);
    line->send(request::EnterRegion{"local"}, Delivery::Reliable);
    line->send(request::JoinRoom{"final"}, Delivery::Reliable);
    // Waits for both joins, the host's own and the guest's, so that the loss below affects only
    // the raised events.
    await([&] { return host.events.size() == 2; });

    // A wrong checksum makes the relay discard the datagram.
    const_cast<ENetHost&>(line->socket()).checksum = [](const ENetBuffer* buffers, std::size_t count) {
        // ENet takes a plain function pointer, so the lambda can't capture and its generator is
        // static. ENet also calls it to check incoming datagrams, so about one in five is lost in
        // each direction.
        static Random chance(5);
        return enet_crc32(buffers, count) + (chance.chance(0.2f) ? 1 : 0);
    };
    std::vector<int> expected{kPlayerJoinedEvent, kPlayerJoinedEvent};
    for (std::uint8_t code = 0; code < 50; ++code) {
        line->send(request::RaiseEvent{code}, Delivery::Reliable);
        expected.push_back(code);
    }
    await([&] { return host.events.size() >= expected.size(); });
    // Comparing the whole list of 52 codes, two joins and then 0 to 49, also catches an event that
    // came twice, was skipped or changed places.
    EXPECT_EQ(host.codes(expected.size()), expected);
}

} // namespace
} // namespace spotkick::test
