/*
 * Keeps one server's sign-in and hands out ID tokens for it. The constructor takes up the stored
 * refresh token, and sign-ins and renewals both pass their answers to adopt, which holds the ID
 * token in memory and has remember write a changed refresh token to the profile's file. Callers
 * that need a renewed token wait in a shared queue that onRefreshed empties. Authorized requests
 * and the relay token are built on top of that queue.
 */
#include "platform/auth/AuthClient.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"
#include "platform/wire/HttpStatus.h"

namespace spotkick::platform {
namespace {

/// A token is renewed this long before it expires, so that it outlasts the request that carries it.
constexpr std::chrono::seconds kRenewalMargin{60};

// A member that is not a string reads as empty, so callers have a single case to test.
std::string textOf(const Json& object, std::string_view name) {
    const Json& member = jsonMember(object, name);
    return member.is_string() ? member.get<std::string>() : "";
}

/// The sign-ins of a profile by server, so that no server is shown another's refresh token.
Json readSignIns(const std::string& file) {
    const Json signIns = parseJson(readFile(file).value_or(""));
    return signIns.is_object() ? signIns : Json::object();
}

} // namespace

AuthClient::AuthClient(HttpClient& http, std::string serverUrl, const std::string& profileFolder)
    : http(http), server(std::move(serverUrl)), file(profileFolder + "/sign-in.json") {
    const Json kept = jsonMember(readSignIns(file), server);
    refreshToken = textOf(kept, "refreshToken");
    // isSignedIn looks at the uid alone, so a stored uid without a refresh token must not be taken
    // up.
    userId = refreshToken.empty() ? "" : textOf(kept, "uid");
}

void AuthClient::signInAnonymously(SignInHandler onDone) {
    signIn("anonymous", {}, std::move(onDone));
}

void AuthClient::signInWithCustomToken(const std::string& token, SignInHandler onDone) {
    signIn("custom", {{"token", token}}, std::move(onDone));
}

void AuthClient::signIn(const std::string& way, const Form& form, SignInHandler onDone) {
    http.send(HttpRequest::postForm(server + "/auth/" + way, form),
              guard([this, onDone = std::move(onDone)](const HttpResponse& response) {
                  if (adopt(response))
                      onDone("");
                  else
                      onDone(response.succeeded() ? "the answer holds no sign-in" : response.error);
              }));
}

void AuthClient::idToken(Refresh refresh, TokenHandler onToken) {
    if (!isSignedIn())
        return onToken("");
    // The steady clock keeps this test independent of changes to the system time.
    if (refresh == Refresh::WhenStale && !currentIdToken.empty() && std::chrono::steady_clock::now() < staleTime)
        return onToken(currentIdToken);

    awaitingToken.push_back(std::move(onToken));
    // Only the first waiter sends a renewal. If three calls come before the answer, one request
    // goes out and the three handlers share its result.
    if (awaitingToken.size() == 1)
        http.send(HttpRequest::postForm(server + "/auth/refresh", {{"refreshToken", refreshToken}}),
                  guard([this, used = refreshToken](const HttpResponse& response) { onRefreshed(used, response); }));
}

void AuthClient::signOut() {
    currentIdToken.clear();
    remember("", "");
}

void AuthClient::onRefreshed(const std::string& usedToken, const HttpResponse& response) {
    // A sign-in or sign-out during the renewal changes refreshToken, so the late answer belongs to
    // the former one and is not adopted. The waiters then get whatever ID token is current, which
    // is empty after a sign-out.
    const bool wasOvertakenBySignIn = usedToken != refreshToken;
    refusedRefresh.reset();
    if (!wasOvertakenBySignIn && !adopt(response)) {
        currentIdToken.clear();
        // An unauthorized renewal ends the sign-in. An OK answer without a usable sign-in keeps it
        // and is stored as the refusal. Other failures, such as a lost connection, keep the
        // sign-in and store nothing.
        if (response.status == status::kUnauthorized)
            remember("", "");
        else if (response.status == status::kOk)
            refusedRefresh = response;
    }
    // The queue is emptied before the handlers run, so one that asks for a new token starts a
    // fresh queue and its own renewal.
    for (const TokenHandler& onToken : std::exchange(awaitingToken, {}))
        onToken(currentIdToken);
}

void AuthClient::sendAuthorized(HttpRequest request, HttpClient::ResponseHandler onDone) {
    http.send(request, guard([this, request, onDone = std::move(onDone)](const HttpResponse& response) {
                  // The first try uses the bearer token that the caller has put into the request;
                  // none is filled in here.
                  if (response.status != status::kUnauthorized)
                      return onDone(response);
                  idToken(Refresh::Always, [this, again = request, onDone, response](const std::string& token) mutable {
                      again.bearerToken = token;
                      if (token.empty())
                          onDone(refusedRefresh.value_or(response));
                      else
                          http.send(again, guard(onDone));
                  });
              }));
}

void AuthClient::relayToken(TokenHandler onToken) {
    idToken(Refresh::WhenStale, [this, onToken = std::move(onToken)](const std::string& token) {
        if (token.empty())
            return onToken("");
        auto request = HttpRequest::postForm(server + "/auth/relay", {});
        request.bearerToken = token;
        sendAuthorized(request,
                       [onToken](const HttpResponse& response) { onToken(textOf(parseJson(response.body), "token")); });
    });
}

bool AuthClient::adopt(const HttpResponse& response) {
    const Json answer = parseJson(response.body);
    if (!response.succeeded() || textOf(answer, "uid").empty() || textOf(answer, "idToken").empty())
        return false;

    const std::chrono::seconds life{static_cast<int>(jsonInteger(jsonMember(answer, "expiresIn")).value_or(0))};
    currentIdToken = textOf(answer, "idToken");
    // A life of 3600 seconds makes the token stale after 3540. A missing expiresIn counts as 0,
    // which puts the time in the past, so the next WhenStale call renews.
    staleTime = std::chrono::steady_clock::now() + life - kRenewalMargin;
    if (textOf(answer, "refreshToken") != refreshToken)
        remember(textOf(answer, "uid"), textOf(answer, "refreshToken"));
    return true;
}

void AuthClient::remember(std::string uid, std::string newRefreshToken) {
    userId = std::move(uid);
    refreshToken = std::move(newRefreshToken);

    // The file is read again so that the entries of other servers survive the write. A sign-out
    // stores empty strings, which the constructor reads as signed out.
    Json signIns = readSignIns(file);
    signIns[server] = {{"uid", userId}, {"refreshToken", refreshToken}};
    if (!replaceFile(file, dumpJson(signIns), FileAccess::OwnerOnly))
        log::warning("AuthClient cannot write {}; the sign-in lasts until the game is closed", file);
}

} // namespace spotkick::platform
