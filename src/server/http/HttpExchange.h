#pragma once

#include "platform/wire/HttpStatus.h"

#include <string>
#include <string_view>
#include <vector>

struct evhttp_request;

namespace spotkick::server {

namespace status = platform::status;

/// One HTTP request and the means to answer it, once.
class HttpExchange {
public:
    explicit HttpExchange(evhttp_request* request) : request(request) {}

    bool isPost() const;
    /// The pieces of the path between its slashes, decoded. Empty when one cannot be decoded.
    std::vector<std::string> path() const;
    /// What follows "Bearer " in the Authorization header.
    std::string_view bearerToken() const;
    std::string_view body() const;
    /// Empty when the request has no such header.
    std::string_view header(const char* name) const;

    void answer(int code, std::string_view content, const char* contentType = "application/json");
    /// Answers with a status and no content.
    void fail(int code) { answer(code, "", "text/plain"); }

    /// For an answer that does not end.
    evhttp_request* raw() const { return request; }

private:
    evhttp_request* request;
};

} // namespace spotkick::server
