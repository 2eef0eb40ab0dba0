#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace spotkick::platform {

/// In turn: a 2xx status; no whole answer in time; another status; an answer too large to keep.
BOOST_DEFINE_ENUM_CLASS(HttpResult, Success, ConnectionError, ProtocolError, DataProcessingError)

/// How a request ended.
struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    /// 0 when none arrived.
    int status = 0;
    std::string body{};
    /// For the log; empty after a success.
    std::string error{};
    /// No whole answer came before the request's time was up.
    bool timedOut = false;

    bool succeeded() const { return result == HttpResult::Success; }
};

} // namespace spotkick::platform
