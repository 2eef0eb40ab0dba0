#pragma once

#include "tests/support/RawSocket.h"
#include "tests/support/ServerProcess.h"

#include <chrono>

namespace spotkick::bench {

using Clock = std::chrono::steady_clock;

/// A player of a load test, who has an account and nothing else.
struct CrowdMember {
    std::string uid;
    std::string idToken;
    std::string relayToken;
    /// The fields of "updateteaminfo" but the name.
    std::string teamForm;
};

/// Opens that many accounts, and lets this process hold the sockets that they will need.
std::vector<CrowdMember> signUp(test::ServerProcess& server, int count);

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double perSecond(int count, std::chrono::duration<double> time) {
    return count / time.count();
}

} // namespace spotkick::bench
