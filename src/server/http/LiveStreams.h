#pragma once

#include "core/Owner.h"
#include "server/http/HttpExchange.h"
#include "server/store/Store.h"

#include <map>

struct evhttp_connection;

namespace spotkick::server {

class Backend;
class Transaction;

/// The live database: streams each player's or club's documents to those who may read them, and then every change.
class LiveStreams : public Owner {
public:
    explicit LiveStreams(Backend& backend);
    ~LiveStreams();

    /// Answers with the stream of `root`, which is "users/<uid>" or "clubs/<id>", or with 403.
    void open(HttpExchange& exchange, const std::string& uid, const std::string& root);

    /// Shows idle readers that the server is still there, and drops those who have been banned meanwhile.
    /// Call it each second: the readers take turns, so that a call never waits behind all of them.
    void keepAlive();

    std::size_t count() const { return rootOfConnection.size(); }
    bool holds(evhttp_connection* connection) const { return rootOfConnection.contains(connection); }

    /// Forgets the reader of a connection that has closed, if it was one.
    void closed(evhttp_connection* connection);

private:
    struct Reader {
        std::string uid;
        evhttp_request* request;
        evhttp_connection* connection;
    };

    bool mayRead(Transaction& store, const std::string& uid, const std::string& root) const;
    void publish(const std::vector<Document>& changes);
    void broadcast(const std::string& root, std::string_view event);
    void drop(evhttp_connection* connection);

    Backend& backend;
    std::size_t turn = 0;
    std::map<std::string, std::vector<Reader>> readersOfRoot;
    std::map<evhttp_connection*, std::string> rootOfConnection;
};

} // namespace spotkick::server
