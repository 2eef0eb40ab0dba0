#pragma once

#include "core/JsonRecord.h"
#include "platform/auth/AuthClient.h"
#include "platform/wire/EventStream.h"

namespace spotkick::platform {

/// A copy of one root of the live database, such as "users/<uid>", kept current by a stream that reopens by itself.
class Mirror : public Owner {
public:
    Mirror(HttpClient& http, AuthClient& auth, std::string root);
    ~Mirror();

    /// Opens the stream when it is closed and its pause is over.
    void poll();

    /// The value at a path below the root; null when there is none.
    const Json& at(std::string_view path) const;

    /// Grows with each change; 0 until the first copy has arrived.
    int version() const { return changeCount; }

    /// The server does not let this player read the root, and is not asked again.
    bool isDenied() const { return denied; }

private:
    using Clock = std::chrono::steady_clock;

    void open(const std::string& token);
    void apply(const StreamEvent& event);
    void onClosed(int status);

    HttpClient& http;
    AuthClient& auth;
    std::string root;
    Json tree;
    int changeCount = 0;
    bool denied = false;

    EventStreamReader reader;
    HttpClient::RequestId request = 0;
    AuthClient::Refresh refresh = AuthClient::Refresh::WhenStale;
    /// Nothing while the stream is open or being opened.
    std::optional<Clock::time_point> openTime = Clock::now();
    Clock::duration pause{};
};

} // namespace spotkick::platform
