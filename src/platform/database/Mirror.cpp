/*
 * Maintains a local JSON tree from a server's event stream. Polling asks for an ID token once the
 * pause is over, opens the stream with it and feeds the arriving bytes to the event reader.
 * Snapshots replace the tree, changes alter parts of it, and both raise the version. When the
 * stream ends, onClosed picks the next opening time and whether the token must be renewed first.
 */
#include "platform/database/Mirror.h"

#include "platform/wire/HttpStatus.h"

namespace spotkick::platform {
namespace {

using namespace std::chrono_literals;

/// The first try after a loss is made at once; then the pauses double from the shortest to the longest.
constexpr auto kShortestPause = 50ms;
constexpr auto kLongestPause = 4s;
constexpr int kSilenceSeconds = 3 * kKeepAliveSeconds;

// Cuts the first key off the path: "a/b/c" returns "a" and leaves "b/c", while "c" leaves an empty
// path.
std::string_view takeFirstKey(std::string_view& path) {
    const std::string_view key = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(key.size() + 1, path.size()));
    return key;
}

void put(Json& tree, std::string_view path, const Json& value) {
    for (Json* node = &tree; !path.empty();) {
        const std::string key(takeFirstKey(path));
        // A plain value in the way of a deeper path gives way to an object. Null at the last key
        // erases that key.
        if (!node->is_object())
            *node = Json::object();
        if (!path.empty())
            node = &(*node)[key];
        else if (value.is_null())
            node->erase(key);
        else
            (*node)[key] = value;
    }
}

} // namespace

Mirror::Mirror(HttpClient& http, AuthClient& auth, std::string root) : http(http), auth(auth), root(std::move(root)) {}

Mirror::~Mirror() {
    http.cancel(request);
}

void Mirror::poll() {
    if (denied || !openTime || Clock::now() < *openTime)
        return;
    // Cleared before the token is asked for, so later polls do not open a second stream meanwhile.
    openTime.reset();
    auth.idToken(refresh, guard([this](const std::string& token) { open(token); }));
}

const Json& Mirror::at(std::string_view path) const {
    const Json* node = &tree;
    while (!path.empty())
        node = &jsonMember(*node, takeFirstKey(path));
    return *node;
}

void Mirror::open(const std::string& token) {
    // No token counts as a closed stream without a status, so the opening is tried again after the
    // pause.
    if (token.empty())
        return onClosed(0);

    // A fresh reader drops half an event left over from the former stream.
    reader = {};
    request = http.stream(
        {.url = auth.serverUrl() + "/db/" + root, .bearerToken = token, .timeoutSeconds = kSilenceSeconds},
        [this](std::string_view bytes) {
            for (const StreamEvent& event : reader.feed(bytes))
                apply(event);
        },
        [this](const HttpResponse& response) { onClosed(response.status); });
}

void Mirror::apply(const StreamEvent& event) {
    const Json changes = parseJson(event.data);
    if (!changes.is_object() || (event.name != kSnapshotEvent && event.name != kChangeEvent))
        return;
    if (event.name == kSnapshotEvent)
        tree = nullptr;
    for (const auto& change : changes.items())
        put(tree, change.key(), change.value());
    // The version rises once per event, however many paths it carries.
    ++changeCount;
    pause = {};
}

void Mirror::onClosed(int status) {
    denied = status == status::kForbidden;
    refresh = status == status::kUnauthorized ? AuthClient::Refresh::Always : AuthClient::Refresh::WhenStale;
    // The present pause is used before it is doubled, so failures in a row wait 0, 50, 100, 200 ms
    // and so on up to 4 s.
    openTime = Clock::now() + pause;
    pause = std::clamp<Clock::duration>(2 * pause, kShortestPause, kLongestPause);
}

} // namespace spotkick::platform
