/*
 * Puts its own versions of two ENet functions before the library's and sends them through the one
 * living SimulatedNetwork, or on to the library when there is none. A datagram is copied into a
 * closure and queued with the time it is due; advance() moves the clock and runs the closures
 * whose time has come.
 */
#include "tests/support/SimulatedNetwork.h"

#include <dlfcn.h>
#include <enet/enet.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

namespace spotkick::test {
namespace {

SimulatedNetwork* network = nullptr;

template <class Function>
Function* original(const char* name) {
    // RTLD_NEXT skips this program's definitions. Looking the names up in the usual way would find
    // the replacements, which would then call themselves.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

const auto realTime = original<decltype(enet_time_get)>("enet_time_get");
const auto realSend = original<decltype(enet_socket_send)>("enet_socket_send");

/// Keeps a socket open for a datagram that is still on its way when its sender hangs up.
struct HeldSocket {
    // A duplicate stays valid after the sender closes its own descriptor, even if that number is
    // given out again.
    explicit HeldSocket(int socket) : descriptor(::dup(socket)) {}
    ~HeldSocket() { ::close(descriptor); }

    const int descriptor;
};

} // namespace

// The program's own definitions of these two take the place of the library's, even for the calls inside it.

extern "C" enet_uint32 enet_time_get() {
    return network ? network->milliseconds() : realTime();
}

extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* to, const ENetBuffer* buffers, size_t count) {
    if (!network)
        return realSend(socket, to, buffers, count);
    if (network->refuses()) {
        errno = EPERM;
        return -1;
    }
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.append(static_cast<const char*>(buffers[i].data), buffers[i].dataLength);
    // The caller's buffers may be gone by delivery, so the bytes are captured. std::function needs
    // a closure that can be copied, and sharing the socket keeps copies from closing it twice.
    network->carry([held = std::make_shared<HeldSocket>(socket), address = *to, bytes]() mutable {
        const ENetBuffer whole{.data = bytes.data(), .dataLength = bytes.size()};
        realSend(held->descriptor, &address, &whole, 1);
    });
    // A lost datagram is reported as sent too, as with real UDP.
    return static_cast<int>(bytes.size());
}

SimulatedNetwork::SimulatedNetwork() : clock(realTime()) {
    network = this;
}

SimulatedNetwork::~SimulatedNetwork() {
    network = nullptr;
}

void SimulatedNetwork::advance(double seconds) {
    clock += seconds * 1000;
    // Only the front is looked at, so datagrams arrive in the order sent, even when the line
    // becomes quicker in between.
    for (; !underWay.empty() && underWay.front().due <= clock; underWay.pop_front())
        underWay.front().deliver();
}

bool SimulatedNetwork::refuses() {
    return std::bernoulli_distribution(line.refused)(random);
}

void SimulatedNetwork::carry(std::function<void()> deliver) {
    if (std::bernoulli_distribution(line.loss)(random))
        return;
    // Each direction takes half the round trip: at 80 ms, a datagram is due after 40. At 0 it is
    // due already, and advance(0) delivers it at once.
    underWay.push_back({clock + line.roundTripMs / 2.0, std::move(deliver)});
    advance(0);
}

} // namespace spotkick::test
