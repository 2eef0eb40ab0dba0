/*
 * Passes each answer to the transport with the request's id, the one thing that ties it to its
 * connection.
 */
#include "server/http/HttpExchange.h"

#include "server/http/HttpTransport.h"

namespace spotkick::server {

void HttpExchange::answer(int code, std::string content, const char* contentType) const {
    answerer()(code, std::move(content), contentType);
}

void HttpExchange::Answerer::operator()(int code, std::string content, const char* contentType) const {
    transport->answer(id, code, std::move(content), contentType);
}

} // namespace spotkick::server
