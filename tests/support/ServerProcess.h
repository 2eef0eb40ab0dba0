#pragma once

#include "tests/support/ServerUnderTest.h"

#include <cstdio>

namespace spotkick::test {

/// The program spotkick-server, run beside the test on the real clock.
class ServerProcess : public ServerUnderTest {
public:
    ServerProcess() { start(); }
    ~ServerProcess() override;

    /// Returns once it listens.
    void start();

    /// Sends the signal and returns the wait status, which is 0 after a clean exit.
    int stop(int signal);

    int pid() const { return process; }

private:
    std::FILE* output = nullptr;
    int process = 0;
};

} // namespace spotkick::test
