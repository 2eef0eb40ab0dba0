#pragma once

#include "core/Promise.h"
#include "platform/relay/RelayClient.h"

namespace spotkick::net {

/// Takes the relay client from wherever it is to the master server of the region with the lowest ping.
class ConnectionOrganizer : private Owner {
public:
    enum class Ping { IfNeeded, Forced };
    using ResultCallback = std::function<void(bool success)>;

    explicit ConnectionOrganizer(platform::RelayClient& client);

    /// During a run it only replaces that run's callback.
    void start(Ping ping, ResultCallback callback = {});
    bool isInProgress() const { return inProgress; }

    /// The code of the region that the last successful run chose.
    std::string bestRegion;

private:
    Promise<> getRegions();
    Promise<> pingRegionServers();
    Promise<> connectToRegionMaster();
    /// The promise of a step that the client has begun, or has refused to.
    Promise<> await(bool hasBegun, std::string refusal);
    void onServerStateChanged(platform::RelayState state);
    void onPingsComplete();
    void succeed();
    void fail(const std::string& message);
    void finish(bool success);

    platform::RelayClient& client;
    ResultCallback resultCallback;
    Promise<> step = Promise<>::resolved();
    bool inProgress = false;
};

} // namespace spotkick::net
