/*
 * Bundles the network clients in one struct, so that the connector's header needs no more than a
 * forward declaration of it.
 */
#pragma once

#include "foundation/config/Config.h"
#include "online/ServerConnector.h"
#include "platform/database/LiveDatabase.h"
#include "platform/push/PushMessaging.h"

namespace spotkick::net {

/// The outside services that the connector talks through.
struct ServerConnector::Clients {
    explicit Clients(const std::string& profileFolder) : auth(http, Config::hostURL(), profileFolder) {}

    // The order matters: auth is built from http, and database from both. Members are destroyed in
    // reverse, so users go before what they use.
    platform::HttpClient http;
    platform::AuthClient auth;
    platform::LiveDatabase database{http, auth};
    platform::PushMessaging push;
};

} // namespace spotkick::net
