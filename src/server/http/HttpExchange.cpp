#include "server/http/HttpExchange.h"

#include "platform/wire/Form.h"

#include <algorithm>

#include <event2/buffer.h>
#include <event2/http.h>

namespace spotkick::server {

bool HttpExchange::isPost() const {
    return evhttp_request_get_command(request) == EVHTTP_REQ_POST;
}

std::vector<std::string> HttpExchange::path() const {
    const char* whole = evhttp_uri_get_path(evhttp_request_get_evhttp_uri(request));
    const std::string_view all = whole ? whole : "";
    std::vector<std::string> pieces;
    pieces.reserve(std::ranges::count(all, '/'));
    for (std::string_view rest = all; rest.starts_with('/');) {
        const std::string_view piece = rest.substr(1, rest.find('/', 1) - 1);
        rest.remove_prefix(1 + piece.size());
        auto decoded = platform::urlDecode(piece);
        if (!decoded)
            return {};
        pieces.push_back(std::move(*decoded));
    }
    return pieces;
}

std::string_view HttpExchange::bearerToken() const {
    constexpr std::string_view kScheme = "Bearer ";
    const char* header = evhttp_find_header(evhttp_request_get_input_headers(request), "Authorization");
    const std::string_view value = header ? header : "";
    return value.starts_with(kScheme) ? value.substr(kScheme.size()) : "";
}

std::string_view HttpExchange::header(const char* name) const {
    const char* value = evhttp_find_header(evhttp_request_get_input_headers(request), name);
    return value ? value : "";
}

std::string_view HttpExchange::body() const {
    evbuffer* input = evhttp_request_get_input_buffer(request);
    return {reinterpret_cast<const char*>(evbuffer_pullup(input, -1)), evbuffer_get_length(input)};
}

void HttpExchange::answer(int code, std::string_view content, const char* contentType) {
    evhttp_add_header(evhttp_request_get_output_headers(request), "Content-Type", contentType);
    evbuffer_add(evhttp_request_get_output_buffer(request), content.data(), content.size());
    evhttp_send_reply(request, code, nullptr, nullptr);
}

} // namespace spotkick::server
