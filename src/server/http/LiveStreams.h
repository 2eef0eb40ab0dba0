#pragma once

#include "core/Owner.h"
#include "server/http/HttpExchange.h"
#include "server/http/StreamWriter.h"
#include "server/store/Store.h"

#include <unordered_map>

struct event;
struct event_base;

namespace spotkick::server {

class Backend;
class Transaction;

/// The live database: streams each player's or club's documents to those who may read them, and then every change.
/// This thread decides who hears what, since that reads the store; a `StreamWriter` writes it. A stream's connection
/// stays its transport's, and counts as it, but is neither read nor written there while the writer holds its socket.
class LiveStreams : public Owner {
public:
    LiveStreams(event_base& events, Backend& backend, HttpTransport& transport);
    ~LiveStreams();

    /// Answers with the stream of `root`, which is "users/<uid>" or "clubs/<id>", or with 403. True when the request's
    /// connection has become a stream, which answers without end and reads nothing more.
    bool open(const HttpExchange& exchange, const std::string& uid, const std::string& root);

    /// Shows idle readers that the server is still there, and drops those who have been banned meanwhile.
    /// Call it each second: the readers take turns, so that a call never waits behind all of them.
    void keepAlive();

    /// Waits until what the readers were sent has been written, as far as their sockets take it.
    void awaitWritten() { writer->awaitWritten(); }

    /// The readers who hear changes.
    std::size_t count() const { return readers.size(); }

private:
    /// The request that opened the stream.
    using Id = StreamWriter::Reader;

    struct Reader {
        std::string uid;
        std::string root;
    };

    bool mayRead(Transaction& store, const std::string& uid, const std::string& root) const;
    void publish(const std::vector<Document>& changes);
    void broadcast(const std::string& root, std::string event);
    /// Stops sending to the reader; its connection closes once the writer has let go of its socket.
    void drop(Id id);
    void forget(Id id);
    /// Closes the connections of the readers whose sockets the writer has let go of.
    void closeReleased();

    Backend& backend;
    HttpTransport& transport;
    std::size_t turn = 0;
    std::unordered_map<Id, Reader> readers;
    std::unordered_map<std::string, std::vector<Id>> readersOfRoot;
    std::unique_ptr<StreamWriter> writer;
    std::unique_ptr<event, void (*)(event*)> releasedEvent;
};

} // namespace spotkick::server
