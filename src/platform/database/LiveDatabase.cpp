/*
 * Turns changes in mirrored database roots into events for listeners. Listening finds or creates
 * the mirror of the path's root and adds a listener; polling drives the mirrors and lets each
 * listener compare the value at its path with the one it last heard. Listeners share ownership of
 * a mirror, while the map by root holds only weak references.
 */
#include "platform/database/LiveDatabase.h"

#include "platform/database/Mirror.h"

namespace spotkick::platform {

/// One handler, and the value that it last heard of. The last listener of a root takes the mirror with it.
struct LiveDatabase::Listener {
    std::shared_ptr<Mirror> mirror;
    std::string pathBelowRoot;
    std::string key;
    ListenTo kind;
    Lifetime owner;
    Handler handler;
    Json heard{};
    int heardVersion = 0;

    void catchUp() {
        // Both versions start at 0, so nothing is told before the mirror's first copy arrives.
        if (heardVersion == mirror->version())
            return;
        const bool isFirst = std::exchange(heardVersion, mirror->version()) == 0;
        const Json& value = mirror->at(pathBelowRoot);
        // A change elsewhere under the root also raises the version. The first delivery skips this
        // test, so a missing value is still told as null.
        if (!isFirst && value == heard)
            return;

        const Json before = std::exchange(heard, value);
        if (kind == ListenTo::Value)
            tell({key, heard});
        else if (kind == ListenTo::ChildRemoved)
            tellChildren(before, heard);
        else
            tellChildren(heard, before);
    }

    /// Tells of the children that `other` lacks or, for changes, holds with another value.
    void tellChildren(const Json& parent, const Json& other) const {
        if (!parent.is_object())
            return;
        for (const auto& child : parent.items()) {
            const Json& twin = jsonMember(other, child.key());
            if (kind == ListenTo::ChildChanged ? !twin.is_null() && twin != child.value() : twin.is_null())
                tell({child.key(), child.value()});
        }
    }

    void tell(const DatabaseEvent& event) const {
        if (owner.alive())
            handler(event);
    }
};

LiveDatabase::LiveDatabase(HttpClient& http, AuthClient& auth) : http(http), auth(auth) {}

LiveDatabase::~LiveDatabase() = default;

void LiveDatabase::listen(const std::string& path, ListenTo kind, const Owner& owner, Handler handler) {
    // The root ends before the second slash: "users/7/name" gives "users/7", and a path with fewer
    // slashes is its own root.
    const std::string root = path.substr(0, path.find('/', path.find('/') + 1));
    auto mirror = mirrors[root].lock();
    // A denied mirror does not ask again, so a new listener gets a new mirror.
    if (!mirror || mirror->isDenied())
        mirrors[root] = mirror = std::make_shared<Mirror>(http, auth, root);

    listeners.push_back(
        std::make_unique<Listener>(Listener{.mirror = std::move(mirror),
                                            .pathBelowRoot = path.substr(std::min(root.size() + 1, path.size())),
                                            .key = path.substr(path.rfind('/') + 1),
                                            .kind = kind,
                                            .owner = owner.lifetime(),
                                            .handler = std::move(handler)}));
}

void LiveDatabase::poll() {
    // A list keeps its iterators valid when a handler adds a listener, and the loop then reaches
    // the new one.
    for (const auto& listener : listeners) {
        listener->mirror->poll();
        listener->catchUp();
        if (listener->mirror->isDenied())
            listener->tell({listener->key, Json(), "permission denied"});
    }
    listeners.remove_if([](const auto& listener) { return !listener->owner.alive() || listener->mirror->isDenied(); });
}

} // namespace spotkick::platform
