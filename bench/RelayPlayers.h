#pragma once

#include "bench/Crowd.h"
#include "platform/wire/RelayMessages.h"
#include "platform/wire/RelayTransport.h"

#include <functional>
#include <string>
#include <vector>

namespace spotkick::bench {

/// Players of a relay load test, all on one socket, so that the measuring costs less than what is measured. Each
/// player says hello and takes a seat in the room that `roomOf` names; events carry their send time, so that each
/// one that arrives is a delay in `delays`.
class RelayPlayers {
public:
    RelayPlayers(test::ServerProcess& server, int players, std::function<std::string(int player)> roomOf);

    /// Connects one more player, and waits for its seat.
    void connect();
    /// An event from `peer` to the others in its room.
    void send(ENetPeer& peer, bool isReliable);
    /// Services the socket until `isDone`, for five seconds at most.
    void serviceUntil(const std::function<bool()>& isDone);
    void service();

    /// In ms, from sending to arriving.
    std::vector<double> delays;
    /// Reliable events sent and not yet heard.
    int reliableUnderWay = 0;
    int seated = 0;

protected:
    platform::RelayHost host;

private:
    void takeSeat(ENetPeer& peer);
    void hear(const platform::RelayNotice& notice);

    std::vector<CrowdMember> crowd;
    std::function<std::string(int player)> roomOf;
    int port;
};

} // namespace spotkick::bench
