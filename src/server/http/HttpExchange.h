#pragma once

#include "platform/wire/HttpStatus.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spotkick::server {

namespace status = platform::status;

class HttpTransport;

/// One HTTP request, read whole by the transport's thread, and the means to answer it once from this one.
class HttpExchange {
public:
    using Id = std::uint64_t;

    /// What the transport read of a request.
    struct Request {
        Id id = 0;
        bool isPost = false;
        /// The pieces of the path between its slashes, decoded. Empty when one cannot be decoded.
        std::vector<std::string> path;
        /// What follows "Bearer " in the Authorization header.
        std::string bearerToken;
        /// The call's deadline header as it came; empty when there is none.
        std::string deadline;
        std::string body;
        /// HTTP/1.1 or later, whose answers without end come in chunks.
        bool isChunked = true;
        int socket = -1;
    };

    HttpExchange(HttpTransport& transport, Request request) : transport(&transport), request(std::move(request)) {}

    bool isPost() const { return request.isPost; }
    const std::vector<std::string>& path() const { return request.path; }
    std::string_view bearerToken() const { return request.bearerToken; }
    std::string_view deadline() const { return request.deadline; }
    std::string_view body() const { return request.body; }

    /// `contentType` is a literal, since the answer is written on another thread.
    void answer(int code, std::string content, const char* contentType = "application/json") const;
    /// Answers with a status and no content.
    void fail(int code) const { answer(code, "", "text/plain"); }

    /// The means to answer, which outlives the request's text.
    struct Answerer {
        HttpTransport* transport;
        Id id;
        void operator()(int code, std::string content, const char* contentType = "application/json") const;
    };
    Answerer answerer() const { return {transport, request.id}; }

    /// For an answer without end: the connection's socket, which its transport neither reads nor writes while
    /// the request waits, and whether the request would have the answer in chunks.
    int socket() const { return request.socket; }
    bool isChunked() const { return request.isChunked; }
    Id id() const { return request.id; }

private:
    HttpTransport* transport;
    Request request;
};

} // namespace spotkick::server
