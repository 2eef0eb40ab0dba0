#pragma once

#include "server/functions/Call.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace spotkick::test {

/// A real server, and what every test of its functions needs.
class ServerFixture : public testing::Test {
protected:
    const model::Catalogue& catalogue() { return server.server().backend().catalogue(); }

    void edit(const TestPlayer& who, const std::function<void(server::Account)>& change) {
        server.edit(who.uid(), [&](server::Call& call) { change(call.account()); });
    }

    /// A value of a reply that is JSON text.
    static Json textIn(const Json& reply, const char* key) { return parseJson(reply.at(key).get<std::string>()); }

    TestServer server;
};

} // namespace spotkick::test
