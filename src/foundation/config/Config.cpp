/*
 * Picks the back end's addresses and loads build settings. The current server selects one of three
 * environments, and the same choice selects the relay id from the remote config.
 */
#include "foundation/config/Config.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"
#include "foundation/model/DataProxy.h"

namespace spotkick {
namespace {

// Returns a reference so that useServer can assign through it; a const caller gets a const one.
template <class T>
T& ofServer(ServerEnum server, T& dev, T& stage, T& prod) {
    return server == ServerEnum::prod ? prod : server == ServerEnum::stage ? stage : dev;
}

} // namespace

Environment Environment::at(std::string origin) {
    // Trailing slashes go first, so that "host/" gives "host/functions" and not a double slash.
    while (origin.ends_with('/'))
        origin.pop_back();
    return {.cloudFuncURL = origin + "/functions",
            .hostURL = origin,
            .clubDBURL = origin + "/db",
            .dynamicLinkPrefix = origin + "/link"};
}

bool BuildSettings::read(const std::string& file) {
    // A file that can't be read counts as empty text, so it ends in the same error as malformed
    // JSON.
    const Json settings = parseJson(readFile(file).value_or(""));
    if (settings.is_object() && readJson(settings, *this))
        return true;
    log::error("Config {} is not a JSON object of settings", file);
    return false;
}

const Environment& BuildSettings::environment() const {
    return ofServer(currServer, dev, stage, prod);
}

void BuildSettings::useServer(const std::string& origin) {
    ofServer(currServer, dev, stage, prod) = Environment::at(origin);
    // Otherwise cloudFuncURL would go on using the local address and ignore the new origin.
    useLocalServer = false;
}

std::string Config::cloudFuncURL() {
    if (!instance().useLocalServer)
        return instance().environment().cloudFuncURL;
    log::warning("Local Server Mode On !");
    return Environment::at("http://" + instance().localNetworkIP + ":5001").cloudFuncURL;
}

std::string Config::relayAppId() {
    const model::ClientConfig& remote = clientConfig();
    return ofServer(instance().currServer, remote.relayAppIdDev, remote.relayAppIdStaging, remote.relayAppIdProd);
}

const model::ClientConfig& Config::clientConfig() {
    return model::DataProxy::config();
}

int Config::MatchTime() {
    return clientConfig().matchTime;
}

} // namespace spotkick
