#include "server/http/LiveStreams.h"

#include "platform/wire/EventStream.h"
#include "server/Backend.h"
#include "server/http/HttpTransport.h"
#include "server/store/Transaction.h"

#include <event2/event.h>

#include <algorithm>

namespace spotkick::server {
namespace {

constexpr int kMaxStreamsOfOneReader = 8;

/// "users/<uid>" of "users/<uid>/gameState"; empty for a document that belongs to no root.
std::string_view rootOf(std::string_view path) {
    const std::size_t slash = path.find('/', path.find('/') + 1);
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

/// The stored texts go out as they are, so a change is neither parsed nor compared here; the client's mirror does that.
std::string eventOf(std::string_view name, std::string_view root, const std::vector<Document>& documents) {
    std::string members = "{";
    for (const auto& [path, text] : documents) {
        if (rootOf(path) != root)
            continue;
        if (members.size() > 1)
            members += ',';
        const std::string_view key = std::string_view(path).substr(root.size() + 1);
        // Paths are made of names and ids, which need no escaping; anything else is escaped as JSON would.
        if (std::ranges::any_of(key,
                                [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }))
            members += Json(std::string(key)).dump();
        else
            members.append(1, '"').append(key).append(1, '"');
        members.append(1, ':').append(text ? std::string_view(*text) : "null");
    }
    members += '}';
    return platform::encodeEvent(name, members);
}

/// libevent's head of a chunked answer, less the date, which the stream's reader has no use for.
std::string headOf(bool isChunked) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n{}\r\n",
                       isChunked ? "Transfer-Encoding: chunked\r\n" : "Connection: close\r\n");
}

} // namespace

LiveStreams::LiveStreams(event_base& events, Backend& backend, HttpTransport& transport)
    : backend(backend),
      transport(transport),
      writer(std::make_unique<StreamWriter>()),
      releasedEvent(nullptr, event_free) {
    backend.onCommitted.connect(*this, &LiveStreams::publish);
    releasedEvent.reset(event_new(
        &events, writer->releasedSignal(), EV_READ | EV_PERSIST,
        [](evutil_socket_t, short, void* self) { static_cast<LiveStreams*>(self)->closeReleased(); }, this));
    event_add(releasedEvent.get(), nullptr);
}

// The writer uses no socket once it has stopped, and the transport, which outlives it, closes the rest.
LiveStreams::~LiveStreams() = default;

bool LiveStreams::open(const HttpExchange& exchange, const std::string& uid, const std::string& root) {
    // A snapshot holds only what is on the disk, so that the stream hears the rest of the batch as changes.
    backend.commitBatch();
    Transaction store(backend.store());
    if (!mayRead(store, uid, root)) {
        exchange.fail(status::kForbidden);
        return false;
    }
    std::string snapshot = eventOf(platform::kSnapshotEvent, root, backend.store().readAll(root + '/'));
    auto& ofRoot = readersOfRoot[root];
    if (std::ranges::count_if(ofRoot, [&](Id id) { return readers.at(id).uid == uid; }) >= kMaxStreamsOfOneReader) {
        exchange.fail(status::kTooManyRequests);
        return false;
    }

    // A reader never speaks again: the transport neither reads nor writes the connection from now on, so that its
    // socket is the writer's alone until the writer lets go of it. A reader who hangs up is found out by the writer.
    const Id id = exchange.id();
    transport.keepForStream(id);
    readers.emplace(id, Reader{uid, root});
    ofRoot.push_back(id);
    writer->take(id, exchange.socket(), headOf(exchange.isChunked()), exchange.isChunked());
    writer->send({id}, std::move(snapshot));
    return true;
}

void LiveStreams::keepAlive() {
    turn = (turn + 1) % platform::kKeepAliveSeconds;
    for (auto next = readersOfRoot.begin(); next != readersOfRoot.end();) {
        const std::string root = (next++)->first;
        if (std::hash<std::string>{}(root) % platform::kKeepAliveSeconds == turn)
            broadcast(root, std::string(platform::kKeepAlive));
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
    std::string_view root;
    for (const Document& change : changes) {
        if (rootOf(change.path) == root)
            continue;
        root = rootOf(change.path);
        // A copy, since the broadcast may drop every reader of the root.
        if (const std::string key(root); readersOfRoot.contains(key))
            broadcast(key, eventOf(platform::kChangeEvent, root, changes));
    }
}

void LiveStreams::broadcast(const std::string& root, std::string event) {
    Transaction store(backend.store());
    std::vector<Id> hearers;
    for (const Id id : std::vector(readersOfRoot.at(root))) {
        if (mayRead(store, readers.at(id).uid, root))
            hearers.push_back(id);
        else
            drop(id);
    }
    writer->send(std::move(hearers), std::move(event));
}

void LiveStreams::drop(Id id) {
    forget(id);
    writer->release(id);
}

void LiveStreams::forget(Id id) {
    const auto reader = readers.find(id);
    const auto ofRoot = readersOfRoot.find(reader->second.root);
    std::erase(ofRoot->second, id);
    if (ofRoot->second.empty())
        readersOfRoot.erase(ofRoot);
    readers.erase(reader);
}

void LiveStreams::closeReleased() {
    for (const Id id : writer->released()) {
        if (readers.contains(id))
            forget(id);
        transport.close(id);
    }
}

} // namespace spotkick::server
