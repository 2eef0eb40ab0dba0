/*
 * Polls the server, tests a condition and sleeps briefly, over and over, until the condition holds
 * or the patience runs out.
 */
#include "tests/support/ServerUnderTest.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace spotkick::test {

void ServerUnderTest::waitUntil(const std::function<bool()>& condition) {
    // A count that stands still never renews the deadline, so this is a plain limit on the whole
    // wait.
    waitUntil(condition, [] { return 0L; });
}

void ServerUnderTest::waitUntil(const std::function<bool()>& condition, const std::function<long()>& progress) {
    using namespace std::chrono_literals;
    constexpr auto kPatience = 30s;
    long progressSoFar = progress();
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (poll(); !condition(); poll()) {
        // Any change of the count renews the full patience: a move from 3 to 4 after 29 s allows
        // another 30 s.
        if (const long now = progress(); now != progressSoFar) {
            progressSoFar = now;
            deadline = std::chrono::steady_clock::now() + kPatience;
        } else if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for the server");
        }
        std::this_thread::sleep_for(50us);
    }
}

} // namespace spotkick::test
