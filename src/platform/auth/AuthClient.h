#pragma once

#include "core/Owner.h"
#include "platform/http/HttpClient.h"

#include <chrono>

namespace spotkick::platform {

/// Signs the player in to one server, remembers it between launches, and keeps a valid ID token at hand.
class AuthClient : public Owner {
public:
    /// The error is empty after a success.
    using SignInHandler = std::function<void(const std::string& error)>;
    /// The token is empty when none could be had.
    using TokenHandler = std::function<void(const std::string& token)>;

    enum class Refresh { WhenStale, Always };

    /// Takes up the sign-in that the profile holds for that server, without asking the server.
    AuthClient(HttpClient& http, std::string serverUrl, const std::string& profileFolder);

    const std::string& serverUrl() const { return server; }
    /// Empty while nobody is signed in.
    const std::string& uid() const { return userId; }
    bool isSignedIn() const { return !userId.empty(); }

    void signInAnonymously(SignInHandler onDone);
    /// Replaces whoever is signed in.
    void signInWithCustomToken(const std::string& token, SignInHandler onDone);
    void signOut();

    /// Calls back before it returns when the answer is known. A sign-in that the server has forgotten ends here.
    void idToken(Refresh refresh, TokenHandler onToken);

    /// Sends a request that carries an ID token, and once more with a new token if the server finds that one stale.
    void sendAuthorized(HttpRequest request, HttpClient::ResponseHandler onDone);

    /// A short-lived token that is good for the relay alone.
    void relayToken(TokenHandler onToken);

    /// The server's answer when the last renewal kept the sign-in but gave no token, as during a ban.
    const std::optional<HttpResponse>& lastRefusal() const { return refusedRefresh; }

private:
    void signIn(const std::string& way, const Form& form, SignInHandler onDone);
    void onRefreshed(const std::string& usedToken, const HttpResponse& response);
    /// False when the answer holds no sign-in.
    bool adopt(const HttpResponse& response);
    void remember(std::string uid, std::string newRefreshToken);

    HttpClient& http;
    std::string server;
    std::string file;
    std::string userId;
    std::string refreshToken;
    std::string currentIdToken;
    std::chrono::steady_clock::time_point staleTime;
    std::vector<TokenHandler> awaitingToken;
    /// A call that needed the token gets it in place of its own answer, so that the game can tell the player why.
    std::optional<HttpResponse> refusedRefresh;
};

} // namespace spotkick::platform
