#pragma once

#include "server/Server.h"
#include "tests/support/ServerUnderTest.h"

namespace spotkick::test {

/// The server inside the test's process. It runs calls only while it is polled, and its clock moves only when told to.
class TestServer : public ServerUnderTest {
public:
    /// Monday 6 January 2025, 09:00 UTC.
    static constexpr int kStartTime = 1736154000;

    explicit TestServer(server::HttpLimits limits = {}) : limits(limits) { start(); }

    void poll() override;

    int now() const { return time; }
    void passTime(int seconds) { time += seconds; }

    /// Keeps the data and the port for the next `start`.
    void stop() { running.reset(); }
    void start();

    server::Server& server() { return *running; }

    /// Changes the store as a call by that player would, live streams included: for setting a scene.
    void edit(const std::string& uid, const std::function<void(server::Call&)>& change);

    /// Edits the settings file and has it read at once.
    void changeSettings(const std::function<void(server::Settings&)>& change);

private:
    server::HttpLimits limits;
    int time = kStartTime;
    std::unique_ptr<server::Server> running;
};

} // namespace spotkick::test
