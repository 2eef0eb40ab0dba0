#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <functional>
#include <map>
#include <memory>

namespace spotkick::platform {

/// Runs any number of HTTP requests without blocking. Handlers are called from `poll` and nowhere else.
class HttpClient {
public:
    using RequestId = int;
    using ResponseHandler = std::function<void(const HttpResponse&)>;
    using BytesHandler = std::function<void(std::string_view)>;

    HttpClient();
    /// Abandons what is running; its handlers are not called.
    ~HttpClient();

    /// `onDone` is called exactly once, unless the request is cancelled.
    RequestId send(const HttpRequest& request, ResponseHandler onDone);

    /// Hands the body of a successful answer to `onBytes` piece by piece, for as long as it lasts.
    RequestId stream(const HttpRequest& request, BytesHandler onBytes, ResponseHandler onDone);

    /// Does nothing when the request has ended.
    void cancel(RequestId id);

    /// Call it each frame.
    void poll();

    /// Whether a request other than a stream awaits its answer.
    bool isBusy() const;

private:
    class Transfer;

    void deliver(RequestId id);

    std::unique_ptr<void, void (*)(void*)> multi;
    std::map<RequestId, std::shared_ptr<Transfer>> transfers;
    RequestId lastId = 0;
};

} // namespace spotkick::platform
