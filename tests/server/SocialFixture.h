#pragma once

#include "server/accounts/Account.h"
#include "server/functions/Call.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace spotkick::test {

/// A server with three new players.
class SocialFixture : public testing::Test {
protected:
    /// The form that names another player, with further fields.
    static platform::Form about(const TestPlayer& other, platform::Form form = {}) {
        form.emplace_back("fid", other.uid());
        return form;
    }

    /// A value of a reply that is JSON text.
    static Json nested(const Json& reply, const char* key) { return parseJson(reply.at(key).get<std::string>()); }

    void edit(const TestPlayer& player, const std::function<void(server::Account)>& change) {
        server.edit(player.uid(), [&](server::Call& call) { change(call.account()); });
    }

    const model::Catalogue& catalogue() { return server.server().backend().catalogue(); }

    TestServer server;
    TestPlayer ana{server}, ben{server}, cem{server};
};

} // namespace spotkick::test
