#include "server/http/LiveStreams.h"

#include "platform/wire/EventStream.h"
#include "server/Backend.h"
#include "server/store/Transaction.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>

#include <algorithm>

namespace spotkick::server {
namespace {

constexpr int kMaxStreamsOfOneReader = 8;
/// A reader this far behind is dropped. It loses nothing: a new stream starts with all there is.
constexpr std::size_t kMaxUnsentBytes = 256 * 1024;
constexpr timeval kStallTimeout{.tv_sec = 60, .tv_usec = 0};

/// "users/<uid>" of "users/<uid>/gameState"; empty for a document that belongs to no root.
std::string rootOf(const std::string& path) {
    const std::size_t slash = path.find('/', path.find('/') + 1);
    return path.substr(0, slash == std::string::npos ? 0 : slash);
}

/// The stored texts go out as they are, so a change is neither parsed nor compared here; the client's mirror does that.
std::string eventOf(std::string_view name, const std::string& root, const std::vector<Document>& documents) {
    std::string members;
    for (const auto& [path, text] : documents)
        if (rootOf(path) == root)
            members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Json(path.substr(root.size() + 1)).dump(),
                                   text.value_or("null"));
    return platform::encodeEvent(name, '{' + members + '}');
}

void send(evhttp_request* request, std::string_view bytes) {
    const std::unique_ptr<evbuffer, decltype(&evbuffer_free)> chunk(evbuffer_new(), evbuffer_free);
    evbuffer_add(chunk.get(), bytes.data(), bytes.size());
    evhttp_send_reply_chunk(request, chunk.get());
}

bool hasStalled(evhttp_connection* connection) {
    return evbuffer_get_length(bufferevent_get_output(evhttp_connection_get_bufferevent(connection))) > kMaxUnsentBytes;
}

} // namespace

LiveStreams::LiveStreams(Backend& backend) : backend(backend) {
    backend.onCommitted.connect(*this, &LiveStreams::publish);
}

LiveStreams::~LiveStreams() {
    while (!rootOfConnection.empty())
        drop(rootOfConnection.begin()->first);
}

void LiveStreams::open(HttpExchange& exchange, const std::string& uid, const std::string& root) {
    // A snapshot holds only what is on the disk, so that the stream hears the rest of the batch as changes.
    backend.commitBatch();
    Transaction store(backend.store());
    if (!mayRead(store, uid, root))
        return exchange.fail(status::kForbidden);
    const std::string snapshot = eventOf(platform::kSnapshotEvent, root, backend.store().readAll(root + '/'));
    auto& readers = readersOfRoot[root];
    if (std::ranges::count(readers, uid, &Reader::uid) >= kMaxStreamsOfOneReader)
        return exchange.fail(status::kTooManyRequests);

    evhttp_request* request = exchange.raw();
    evhttp_connection* connection = evhttp_request_get_connection(request);
    readers.push_back({uid, request, connection});
    rootOfConnection[connection] = root;

    // A reader never speaks again: its silence is no fault, and what it might send is not collected.
    bufferevent* socket = evhttp_connection_get_bufferevent(connection);
    bufferevent_set_timeouts(socket, nullptr, &kStallTimeout);
    bufferevent_setwatermark(socket, EV_READ, 0, 1);

    evhttp_add_header(evhttp_request_get_output_headers(request), "Content-Type", "text/event-stream");
    evhttp_add_header(evhttp_request_get_output_headers(request), "Cache-Control", "no-store");
    evhttp_send_reply_start(request, status::kOk, nullptr);
    send(request, snapshot);
}

void LiveStreams::keepAlive() {
    turn = (turn + 1) % platform::kKeepAliveSeconds;
    for (auto next = readersOfRoot.begin(); next != readersOfRoot.end();) {
        const std::string root = (next++)->first;
        if (std::hash<std::string>{}(root) % platform::kKeepAliveSeconds == turn)
            broadcast(root, platform::kKeepAlive);
    }
}

bool LiveStreams::mayRead(Transaction& store, const std::string& uid, const std::string& root) const {
    if (backend.settings().banOf(uid, backend.now()))
        return false;
    if (!root.starts_with("clubs/"))
        return root == "users/" + uid;
    const Json* members = store.peek<Json>(root + "/members");
    return members && members->contains(uid);
}

void LiveStreams::publish(const std::vector<Document>& changes) {
    // The changes come in the order of their paths, so those of one root are neighbours.
    std::string root;
    for (const Document& change : changes) {
        if (rootOf(change.path) == root)
            continue;
        root = rootOf(change.path);
        if (readersOfRoot.contains(root))
            broadcast(root, eventOf(platform::kChangeEvent, root, changes));
    }
}

void LiveStreams::broadcast(const std::string& root, std::string_view event) {
    Transaction store(backend.store());
    for (const Reader& reader : std::vector(readersOfRoot.at(root))) {
        if (mayRead(store, reader.uid, root) && !hasStalled(reader.connection))
            send(reader.request, event);
        else
            drop(reader.connection);
    }
}

void LiveStreams::drop(evhttp_connection* connection) {
    closed(connection);
    evhttp_connection_free(connection);
}

void LiveStreams::closed(evhttp_connection* connection) {
    if (!holds(connection))
        return;
    const auto readers = readersOfRoot.find(rootOfConnection.extract(connection).mapped());
    const auto reader = std::ranges::find(readers->second, connection, &Reader::connection);
    // When the reader hangs up, libevent parts the unfinished request from its connection and leaves it to us.
    if (!evhttp_request_get_connection(reader->request))
        evhttp_request_free(reader->request);
    readers->second.erase(reader);
    if (readers->second.empty())
        readersOfRoot.erase(readers);
}

} // namespace spotkick::server
