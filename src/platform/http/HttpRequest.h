#pragma once

#include "platform/wire/Form.h"

namespace spotkick::platform {

/// What to ask of which address.
struct HttpRequest {
    std::string url;
    /// With a body, even an empty one, the request is a POST.
    std::optional<std::string> body{};
    std::string contentType{};
    std::string bearerToken{};
    /// Further headers, each "Name: value".
    std::vector<std::string> headers{};
    /// For the whole request; for a stream, for each silence.
    int timeoutSeconds = 30;

    static HttpRequest postForm(std::string url, const Form& form) {
        return {std::move(url), encodeForm(form), "application/x-www-form-urlencoded"};
    }
    static HttpRequest postJson(std::string url, std::string json) {
        return {std::move(url), std::move(json), "application/json; charset=UTF-8"};
    }
};

} // namespace spotkick::platform
