/*
 * Runs the connection as a chain of promises: the name server, then the region list and pings
 * where they are needed, then the master server. Each stage makes one request of the client and
 * parks its promise in `step`, which the client's signals settle later, so only one stage can wait
 * at a time. Every run that gets under way ends in succeed or fail, and both report through
 * finish.
 */
#include "online/rooms/ConnectionOrganizer.h"

#include "core/Log.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/UserSettings.h"

namespace spotkick::net {

using namespace platform;

ConnectionOrganizer::ConnectionOrganizer(RelayClient& client) : client(client) {
    client.onStateChanged.connect(*this, [this](RelayState, RelayState state) { onServerStateChanged(state); });
    client.onRegionsPinged.connect(*this, [this] { onPingsComplete(); });
    client.onResponse.connect(*this, [this](const RelayResponse& response) {
        if (response.operation != RelayOperation::GetRegions)
            return;
        log::info("ConnectionOrganizer OnOperationResponse GetRegions");
        response.error.empty() ? step.resolve() : step.reject(response.error);
    });
}

void ConnectionOrganizer::start(Ping ping, ResultCallback callback) {
    const bool forcePing = ping == Ping::Forced;
    log::info("ConnectionOrganizer start, forcePing: {}, inProgress: {}", forcePing, inProgress);
    resultCallback = std::move(callback);
    // Sets the flag and reads its former value at once. The callback has to be stored before this
    // return, or the run under way would report to the older one.
    if (std::exchange(inProgress, true))
        return log::info("ConnectionOrganizer already in inProgress");
    // An unforced start on the master server reports success before start returns and leaves
    // `bestRegion` as it was.
    if (!forcePing && client.state() == RelayState::ConnectedToMasterServer)
        return finish(true);

    Promise<> chain = await(client.connectToNameServer(), "ConnectionOrganizer failed to connect name server!");
    // A client that already knows its best region goes straight from the name server to the master
    // server; a forced start measures again even then.
    if (forcePing || !client.bestRegion())
        chain = chain.then([this] { return getRegions(); }).then([this] { return pingRegionServers(); });
    chain.then([this] { return connectToRegionMaster(); })
        .then([this] { succeed(); })
        .otherwise([this](const std::string& message) { fail(message); });
}

Promise<> ConnectionOrganizer::getRegions() {
    log::info("ConnectionOrganizer getRegions");
    return await(client.requestRegions(), "ConnectionOrganizer getRegions can't get!");
}

Promise<> ConnectionOrganizer::pingRegionServers() {
    log::info("ConnectionOrganizer pingRegionServers previous-regionSummary: {}",
              UserSettings::instance().regionSummary());
    return await(client.pingRegions(), "No best region found");
}

Promise<> ConnectionOrganizer::connectToRegionMaster() {
    log::info("ConnectionOrganizer connectToRegionMaster");
    const std::string code = client.bestRegion() ? client.bestRegion()->code : "";
    return await(client.connectToMasterServer(code),
                 "ConnectionOrganizer connectToRegionMaster can't connect: " + code);
}

Promise<> ConnectionOrganizer::await(bool hasBegun, std::string refusal) {
    // The member and the returned promise stand for the same step, so settling `step` from a
    // signal moves the chain on. A refused request is rejected at once, because no signal would
    // follow and the run would stay in progress.
    return step = hasBegun ? Promise<>() : Promise<>::rejected(std::move(refusal));
}

void ConnectionOrganizer::onServerStateChanged(RelayState state) {
    // The client reports a change some time after it: one that it has left behind belongs to an earlier connection.
    if (state != client.state())
        return;
    // These signals also arrive outside a run, as when the connection drops later, and then meet a
    // promise that is already settled.
    if (state == RelayState::Disconnected)
        step.reject("ConnectionOrganizer onServerStateChanged Disconnected state");
    else if (state == RelayState::ConnectedToNameServer || state == RelayState::ConnectedToMasterServer)
        step.resolve();
}

void ConnectionOrganizer::onPingsComplete() {
    log::info("ConnectionOrganizer onPingsComplete");
    // The pings can end without a usable region, and then there is no master server to go to.
    if (client.bestRegion())
        return step.resolve();
    log::warning("ConnectionOrganizer completeInMainThread bestRegion not set!!!");
    step.reject("No best region found");
}

void ConnectionOrganizer::succeed() {
    if (const RelayRegion* best = client.bestRegion())
        bestRegion = best->code;
    for (const RelayRegion& region : client.regions())
        log::info("ConnectionOrganizer region:: {}, ping:: {}", region.code, region.ping.value_or(-1));
    log::info("ConnectionOrganizer completeInMainThread bestRegion: {}", bestRegion);
    log::info("ConnectionOrganizer ping summary: {}", client.regionSummary());
    UserSettings::instance().saveRegionSummary(client.regionSummary());
    AnalyticsManager::setUserProperty("server", bestRegion);
    finish(true);
}

void ConnectionOrganizer::fail(const std::string& message) {
    log::warning("ConnectionOrganizer failed: {}", message);
    // A run can fail with the client still on the name server, for example when no best region is
    // found. Disconnecting brings it to the state from which NetClientManager's timer tries again.
    client.disconnect();
    AnalyticsManager::RelayConnectionEstablishError(message);
    finish(false);
}

// The flag is cleared and the callback moved out before the call, so the callback may itself call
// start without its new callback being wiped.
void ConnectionOrganizer::finish(bool success) {
    inProgress = false;
    if (const ResultCallback callback = std::exchange(resultCallback, {}))
        callback(success);
}

} // namespace spotkick::net
