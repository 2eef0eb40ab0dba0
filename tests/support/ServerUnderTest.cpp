#include "tests/support/ServerUnderTest.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace spotkick::test {

void ServerUnderTest::waitUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (poll(); !condition(); poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for the server");
        std::this_thread::sleep_for(50us);
    }
}

} // namespace spotkick::test
