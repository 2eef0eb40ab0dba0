#pragma once

#include "core/Json.h"
#include "platform/auth/AuthClient.h"

#include <list>

namespace spotkick::platform {

class Mirror;

/// What a listener is told.
struct DatabaseEvent {
    /// The last piece of the path, or the child's key.
    std::string key;
    /// Null when it does not exist. A removed child gives its last value.
    const Json& value;
    /// Not empty when the server refused the path. The listener then hears nothing more.
    std::string error{};
};

enum class ListenTo { Value, ChildAdded, ChildChanged, ChildRemoved };

/// Listeners on paths of the server's live database. All paths under one root ("users/<uid>" or "clubs/<id>") share a
/// stream. After a lost connection they hear how things differ from what they last heard.
class LiveDatabase {
public:
    using Handler = std::function<void(const DatabaseEvent&)>;

    LiveDatabase(HttpClient& http, AuthClient& auth);
    ~LiveDatabase();

    /// Listens for as long as `owner` lives. The present value, or each present child as added, is delivered first.
    void listen(const std::string& path, ListenTo kind, const Owner& owner, Handler handler);

    /// Calls the listeners that have something to hear, in the order in which they were added. One that a handler
    /// adds is served in the same call. All that one server call changed under a root arrives together.
    void poll();

private:
    struct Listener;

    HttpClient& http;
    AuthClient& auth;
    std::map<std::string, std::weak_ptr<Mirror>> mirrors;
    std::list<std::unique_ptr<Listener>> listeners;
};

} // namespace spotkick::platform
