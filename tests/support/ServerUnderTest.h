#pragma once

#include "core/Signal.h"
#include "core/TempFolder.h"

namespace spotkick::test {

/// A real server on a free loopback port with a data folder of its own, and the loop in which tests wait for it.
class ServerUnderTest {
public:
    virtual ~ServerUnderTest() = default;

    int port() const { return boundPort; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(boundPort); }
    const std::string& dataFolder() const { return data.path(); }

    /// Gives the server and each client a turn. Never waits.
    virtual void poll() { onPoll.emit(); }

    /// Polls until the condition holds. Throws, which fails the test, when it does not within half a minute.
    void waitUntil(const std::function<bool()>& condition);
    /// The same for a condition that a loaded machine reaches only by many steps, each of which moves a count on:
    /// throws when the count stands still for half a minute, however long the steps take together.
    void waitUntil(const std::function<bool()>& condition, const std::function<long()>& progress);

    /// Clients connect their own polling to it.
    Signal<> onPoll;

protected:
    /// 0 until the first start; a restart takes the same one.
    int boundPort = 0;

private:
    TempFolder data;
};

} // namespace spotkick::test
