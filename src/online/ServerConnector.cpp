/*
 * Sends back-end calls and brings their outcome to a callback. callUrl shows the wait popup,
 * obtains a token unless the call is public, and sends the request; finish then sorts the response
 * into success, refusal or failure, and fail reports the last two. With mock data a canned reply
 * takes the place of the network. The HTTP and database clients are polled from the stage's frame
 * signal, so replies depend on frames going on.
 */
#include "online/ServerConnector.h"

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "online/backend/Clients.h"
#include "online/backend/ServerAlerts.h"
#include "online/canned/CannedReplies.h"
#include "online/database/DBListenerManager.h"
#include "platform/auth/DeviceId.h"
#include "platform/network/Reachability.h"
#include "platform/wire/ServerResponseCodes.h"

namespace spotkick::net {

using platform::AuthClient;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

constexpr float kCannedReplySeconds = 0.5f;
/// A call that the server has not reached this long after it was sent is refused there, and so changes nothing.
constexpr int kCallSeconds = 15;
/// The game waits this much longer before it gives up, since its copy of the server's clock may lag by as much.
constexpr int kDeadlineMarginSeconds = 3;

/// Returns what takes the popup away again.
std::function<void()> showWaitPopup(Popups popups) {
    using namespace view;
    // Where no popup may appear, the caller still gets a function that does nothing, so it can end
    // the wait without a check.
    if (!popups.showWaitPopup || !BaseScreen::currentScreen() || BaseScreen::isCurrent(ScreenType::Loading))
        return [] {};
    BasePopup& popup = openPopup(PopupType::Wait);
    // The guard ties the removal to the popup's own life, so ending the wait after the popup has
    // gone does not touch a dead reference.
    return popup.guard([&popup] { popup.remove(); });
}

HttpRequest httpRequestOf(const Request& request, std::string token) {
    HttpRequest http = request.jsonStr ? HttpRequest::postJson(request.url(), *request.jsonStr)
                                       : HttpRequest::postForm(request.url(), request.form());
    http.bearerToken = std::move(token);
    // Before the first load of the game data the server's time is not known yet.
    if (const model::ServerClock& clock = model::DataProxy::clock(); clock.isSynchronised()) {
        // The deadline is a point in server time, not a duration: at 1000 the header carries 1015,
        // while the game itself waits 15 + 3 = 18 seconds.
        http.headers.push_back(fmt::format("{}: {}", platform::kDeadlineHeader, clock.timeInSeconds() + kCallSeconds));
        http.timeoutSeconds = kCallSeconds + kDeadlineMarginSeconds;
    }
    return http;
}

} // namespace

ServerConnector::ServerConnector(const std::string& profileFolder)
    : clients(std::make_unique<Clients>(profileFolder)),
      _dbListener(std::make_unique<DBListenerManager>()),
      device(platform::deviceId(profileFolder)) {
    log::info("ServerConnector Awake");
    stage().onFrame.connect(*this, [this](float) {
        clients->http.poll();
        clients->database.poll();
    });
}

// Defined here, where Clients and DBListenerManager are complete types, since the unique pointers
// in the header cannot delete them otherwise.
ServerConnector::~ServerConnector() = default;

AuthClient& ServerConnector::auth() const {
    return clients->auth;
}

bool ServerConnector::isReachable() {
    // Mock data needs no network, so it counts as reachable.
    return Config::instance().useMockData || platform::isNetworkReachable(Config::hostURL());
}

bool ServerConnector::isAwaitingReply() const {
    return clients->http.isBusy();
}

void ServerConnector::callUrl(Request request, OnReply callback) {
    log::info("callUrl url: {}", request.url());
    // finish, fail and the canned path call the callback without a check, so an empty one has to
    // be replaced before any of them can run.
    if (!callback)
        callback = [](bool, const Reply&) {};
    if (Config::instance().useMockData)
        return callJsonLoadCoru(std::move(request), std::move(callback));

    // The popup comes before the token, which can take a while: a second tap must not slip in meanwhile.
    const auto endWait = showWaitPopup(request.isPublic || auth().isSignedIn() ? request.popups : kUnseen);
    // Holds copies of the request and the callback, because the response arrives after callUrl has
    // returned. The wait ends before finish runs, so an alert does not open on top of the wait
    // popup.
    const auto onResponse = [=, this](const HttpResponse& response) {
        endWait();
        finish(request, response, callback);
    };
    if (request.isPublic) {
        // A public call skips the token step and leaves _refreshToken as it was; the bearer field
        // carries this fixed text.
        clients->http.send(httpRequestOf(request, "using device id"), onResponse);
        return;
    }

    const auto onNoToken = [=, this] {
        endWait();
        log::warning("ServerConnector Token is empty!");
        if (request.popups.showFailedAlert)
            showRequestFailedPopup();
        fail({}, callback);
    };
    // The exchange reads the flag and clears it in one step, so a wish for a new token is used up
    // by one call. Mock and public calls return earlier and do not use it up.
    const auto refresh =
        std::exchange(_refreshToken, false) ? AuthClient::Refresh::Always : AuthClient::Refresh::WhenStale;
    // An empty token has two outcomes. If auth kept a refusal, that is handled as the response to
    // this call, so finish can find an error code in it. Otherwise onNoToken is posted to the
    // stage, so the callback does not run from within the token request.
    auth().idToken(refresh, [=, this](const std::string& token) {
        if (token.empty() && auth().lastRefusal())
            onResponse(*auth().lastRefusal());
        else if (token.empty())
            stage().post(guard(onNoToken));
        else
            auth().sendAuthorized(httpRequestOf(request, token), onResponse);
    });
}

// The analyzer loses the captures once the timer that owns them is handed to this connector.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void ServerConnector::callJsonLoadCoru(Request request, OnReply callback) {
    // The popup opens while the captures are made, so at once, and closes when the timer fires
    // half a second later.
    after(*this, kCannedReplySeconds, [request, callback, endWait = showWaitPopup(request.popups)] {
        endWait();
        log::info("url name: {}", request.function);
        callback(true, canned::replyTo(request));
    });
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void ServerConnector::finish(const Request& request, const HttpResponse& response, const OnReply& callback) {
    // A failed response gives a null value, which is no object either, so lost connections and
    // unreadable bodies take the same path below.
    Json body = response.succeeded() ? parseJson(response.body) : Json();
    if (!body.is_object()) {
        // The call had a deadline, which the server honours, so nothing has changed.
        if (request.popups.showFailedAlert)
            showRequestFailedPopup(response.timedOut ? "SERVER_NO_ANSWER" : "CHECK_CONNECTION");
        log::warning("ServerConnector callUrlCoru url: {}, error: {}, code: {}, result: {}", request.url(),
                     response.succeeded() ? "the reply is no JSON object" : response.error, response.status,
                     enumName(response.succeeded() ? platform::HttpResult::DataProcessingError : response.result));
        return fail({}, callback);
    }

    // A refusal is a JSON object with an "error" member in a response that otherwise succeeded. It
    // has to be looked for before the body is moved into the reply.
    const bool isRefusal = body.contains("error");
    const Reply reply(std::move(body));
    if (!isRefusal)
        return callback(true, reply);
    showErrorMsg(reply, request.popups);
    fail(reply, callback);
}

void ServerConnector::fail(const Reply& reply, const OnReply& callback) {
    callback(false, reply);
    onRequestFailed.emit();
}

void ServerConnector::call(std::string operation, Request request, OnReply callback) {
    // This wrapper is never empty, so callUrl puts no default in its place, and the caller's own
    // callback must be checked here.
    callUrl(std::move(request), [operation, callback](bool success, const Reply& reply) {
        if (success)
            log::info("ServerConnector {} success", operation);
        else
            log::warning("ServerConnector {} failed", operation);
        if (callback)
            callback(success, reply);
    });
}

void ServerConnector::call(std::string operation, Request request, Done callback) {
    // The lambda takes two parameters and so fits only the OnReply overload, which does the
    // logging.
    call(std::move(operation), std::move(request), [callback](bool success, const Reply&) {
        if (callback)
            callback(success);
    });
}

void ServerConnector::listenDBs() {
    // The uid is read at this moment, so the player has to be signed in by now. With mock data the
    // listener is not started here.
    if (!Config::instance().useMockData)
        _dbListener->init(clients->database, auth().uid());
}

void ServerConnector::startListenAllClub() {
    _dbListener->listenAllClub();
}

} // namespace spotkick::net
