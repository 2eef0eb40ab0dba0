/*
 * Feeds the game damaged or incomplete replies from a small local web server and checks that it
 * reports them, clears its popups and can try again. The fixture polls that server whenever the
 * scenario's own server is polled, so both run on the test's thread. A test queues the reply
 * texts, points one of the game's addresses at the host and lets the scenario run. Version
 * comparison is checked on its own at the end.
 */
#include "foundation/text/Translate.h"
#include "online/ServerConnector.h"
#include "online/backend/ServerAlerts.h"
#include "tests/support/Scenario.h"

#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <netinet/in.h>

#include <deque>

namespace spotkick::test {
namespace {

using namespace view;

/// Answers every request with the next of its texts, and status 200.
class ScriptedHost {
public:
    ScriptedHost() {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // Port 0 lets the system choose a free one, which must then be asked for to build the
        // address.
        getsockname(evhttp_bound_socket_get_fd(evhttp_bind_socket_with_handle(http.get(), "127.0.0.1", 0)),
                    reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        // The server keeps this pointer, so the host must not move while it runs.
        evhttp_set_gencb(http.get(), answer, this);
    }
    // Handles what is waiting and returns at once, so a request is answered only while somebody
    // polls.
    void poll() { event_base_loop(loop.get(), EVLOOP_NONBLOCK); }

    std::string url;
    std::deque<std::string> texts;

private:
    // Static because libevent takes a plain function; the host comes back through its argument.
    // With no text left the reply has an empty body.
    static void answer(evhttp_request* request, void* host) {
        auto& texts = static_cast<ScriptedHost*>(host)->texts;
        if (!texts.empty()) {
            evbuffer_add(evhttp_request_get_output_buffer(request), texts.front().data(), texts.front().size());
            texts.pop_front();
        }
        evhttp_send_reply(request, HTTP_OK, "OK", nullptr);
    }

    // Declared before the server, which needs it: members are destroyed in reverse, so the server
    // is freed first.
    std::unique_ptr<event_base, decltype(&event_base_free)> loop{event_base_new(), event_base_free};
    std::unique_ptr<evhttp, decltype(&evhttp_free)> http{evhttp_new(loop.get()), evhttp_free};
};

class BadReply : public Scenario {
protected:
    BadReply() {
        // Connected before the game starts, so requests made during loading can be answered.
        server.onPoll.connect([this] { host.poll(); });
        startGame();
    }

    ScriptedHost host;
};

// An unreadable reply raises the connection alert only if the call asked for alerts. A named error
// with its own message is shown even when the call asked for the wait popup alone.
TEST_F(BadReply, EachEndsInOneFailureWithItsAlertAndNoWaitPopup) {
    const struct {
        const char* text;
        net::Popups popups;
        const char* alert;
    } cases[] = {
        {"<html>", net::kWaitAndAlert, "CHECK_CONNECTION"},
        {"[1]", net::kWaitAndAlert, "CHECK_CONNECTION"},
        {"", net::kWaitOnly, nullptr},
        {R"({"error":7})", net::kWaitAndAlert, "CHECK_CONNECTION"},
        {R"({"error":"failed"})", net::kWaitOnly, nullptr},
        {R"({"error":"club_member_list_full"})", net::kWaitOnly, "CLUB_MEMBER_LIST_FULL"},
    };
    Config::instance().dev.cloudFuncURL = host.url;
    std::string heard;
    // Records the order as well: the caller's callback must come first and the signal second, each
    // once.
    net::backEnd().onRequestFailed.connect([&] { heard += ", signal"; });
    for (const auto& [text, popups, alert] : cases) {
        SCOPED_TRACE(text);
        heard.clear();
        host.texts = {text};
        net::backEnd().callUrl({"any", {}, popups},
                               [&](bool ok, const net::Reply&) { heard += ok ? "true" : "false"; });
        // Shown as soon as the call is made, before any reply.
        EXPECT_NE(BasePopup::getPopupByType(PopupType::Wait), nullptr);
        settle();
        EXPECT_EQ(heard, "false, signal");
        if (alert) {
            EXPECT_EQ(textOf("descTxt"), Translate(alert));
            tap("okBtn");
        }
        EXPECT_TRUE(BasePopup::popups().empty());
    }
}

// Two incomplete replies each end in an alert, and its button asks again. The third only requests
// a new token and raises no alert; the fourth is complete and leads to the main screen.
TEST_F(BadReply, GameDataWithASectionMissingEndsInTheAlertAndLeavesTheModelAlone) {
    Json withoutCatalogue = other().loaded;
    withoutCatalogue.erase("gameData");
    Json withoutTeam = other().loaded;
    withoutTeam["userState"].erase("gameState");
    host.texts = {withoutCatalogue.dump(), withoutTeam.dump(), R"({"refreshToken":true})", other().loaded.dump()};
    options.settings.dev.cloudFuncURL = host.url;
    launch();
    for (int attempt = 0; attempt < 2; ++attempt) {
        waitFor(PopupType::Alert);
        expectError("the game data has no");
        EXPECT_EQ(textOf("descTxt"), Translate("CHECK_CONNECTION"));
        // Still empty, so a rejected reply has not been taken over in part.
        EXPECT_TRUE(model::DataProxy::gameData().levels.empty());
        tap("okBtn");
    }
    waitFor(ScreenType::Main);
}

// The first text is no JSON at all; the second is valid outside, but the language inside it cannot
// be read.
TEST_F(BadReply, AnUnreadableBundleIsFetchedAgain) {
    host.texts = {"no bundle", R"({"english":"{"})"};
    launch();
    Config::instance().dev.hostURL = host.url;
    waitFor(PopupType::Alert);
    tap("okBtn");
    waitFor(PopupType::Alert);
    // Both texts are used up, so the button did cause a second request.
    EXPECT_TRUE(host.texts.empty());
    Config::instance().dev.hostURL = server.url();
    tap("okBtn");
    waitFor(ScreenType::Main);
}

// Parts compare as numbers, so 1.2.9 is below 1.2.10. A fourth part is ignored, and a requirement
// that is empty or not numeric lets the game pass.
TEST(Version, TheFirstThreeNumbersDecide) {
    const struct {
        const char *game, *required;
        bool passes;
    } cases[] = {{"1.2.9", "1.3.0", false},  {"1.3.0", "1.2.9", true}, {"1.2.9", "1.2.10", false},
                 {"2.0.0", "2.0.0.5", true}, {"1.0.0", "", true},      {"1.0.0", "x.y", true}};
    for (const auto& [game, required, passes] : cases)
        EXPECT_EQ(net::isVersionAtLeast(game, required), passes) << game << " against " << required;
}

} // namespace
} // namespace spotkick::test
