#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>

namespace spotkick::test {

/// While it lives, the relay's transport in this process runs on the test's clock and over a line of the test's
/// choosing. Round trips and time-outs then pass with the frames, however slow or fast the machine is.
class SimulatedNetwork {
public:
    /// Between a player and the relay.
    struct Line {
        int roundTripMs = 0;
        /// The share of datagrams lost, in each direction.
        double loss = 0;
        /// The share of datagrams that the system refuses to send, as a firewall rule does: the send fails with EPERM.
        double refused = 0;
    };

    SimulatedNetwork();
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;
    ~SimulatedNetwork();

    Line line;

    /// Moves the clock on, and delivers what has been long enough on its way.
    void advance(double seconds);
    std::uint32_t milliseconds() const { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock)); }
    /// Calls `deliver` now, later or never.
    void carry(std::function<void()> deliver);
    bool refuses();

private:
    struct Datagram {
        double due;
        std::function<void()> deliver;
    };

    /// In ms.
    double clock;
    std::deque<Datagram> underWay;
    std::mt19937 random;
};

} // namespace spotkick::test
