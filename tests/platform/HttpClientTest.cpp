/*
 * Checks which HttpResult the client reports when a server answers with an error, stays silent or
 * is gone.
 */
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

namespace spotkick::test {
namespace {

using namespace platform;

TEST(HttpClient, TellsAStatusFromASilenceFromAClosedPort) {
    TestServer server;
    TestPlayer player(server);
    const HttpRequest nowhere{.url = server.url() + "/nowhere", .timeoutSeconds = 1};
    EXPECT_EQ(player.fetch({.url = nowhere.url}).result, HttpResult::ProtocolError);
    EXPECT_EQ(player.fetch({.url = "file:///etc/hostname"}).result, HttpResult::ConnectionError);

    std::optional<HttpResponse> unanswered;
    player.http.send(nowhere, [&](const HttpResponse& response) { unanswered = response; });
    player.http.cancel(player.http.send(nowhere, [](const HttpResponse&) { FAIL() << "it was cancelled"; }));
    // Only the client is polled here, not the server, so the request stays unanswered until its
    // timeout ends it without a status. A callback from the cancelled request would show up during
    // these polls.
    while (!unanswered)
        player.http.poll();
    EXPECT_EQ(unanswered->result, HttpResult::ConnectionError);
    EXPECT_EQ(unanswered->status, 0);

    server.stop();
    EXPECT_EQ(player.fetch(nowhere).result, HttpResult::ConnectionError);
}

} // namespace
} // namespace spotkick::test
