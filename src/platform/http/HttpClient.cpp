/*
 * Drives HTTP requests through one libcurl multi handle without blocking. Sending creates a
 * transfer with its own easy handle, and a plain request is a stream without a bytes handler.
 * Polling lets curl move data, records how finished transfers ended, then walks the transfers in
 * order of id to hand over stream bytes and final answers. Cancelling drops the transfer from the
 * map, and its destructor detaches it from curl.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace spotkick::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxBodyBytes = 32 * 1024 * 1024;

bool isSuccessStatus(int status) {
    return status / 100 == 2;
}

bool isLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

} // namespace

/// One request on libcurl's side, and what has arrived for it.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, BytesHandler onBytes, ResponseHandler onDone)
        : onBytes(std::move(onBytes)), onDone(std::move(onDone)), multi(multi), timeout(request.timeoutSeconds) {
        describe(request);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // A failure here is kept as the outcome, so the next poll reports it through the done
        // handler like other errors.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            outcome = CURLE_FAILED_INIT;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle leaves the multi handle before it is cleaned up, and the header list is
        // freed last because the handle refers to it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    int status() const {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    void checkDeadline() {
        // Bytes waiting to be handed over restart a stream's clock, while a plain request is timed
        // from its start.
        if (onBytes && !received.empty())
            since = Clock::now();
        // A transfer that has already ended keeps its outcome, even when the poll comes after the
        // deadline.
        if (!outcome && Clock::now() - since >= timeout)
            outcome = CURLE_OPERATION_TIMEDOUT;
    }

    HttpResponse takeResponse() {
        if (outcome != CURLE_OK) {
            // A write error is what curl reports when receive turns bytes away, so it stands for
            // an answer that is too large.
            const auto result =
                outcome == CURLE_WRITE_ERROR ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            return {.result = result,
                    .status = status(),
                    .error = curl_easy_strerror(*outcome),
                    .timedOut = outcome == CURLE_OPERATION_TIMEDOUT};
        }
        if (!isSuccessStatus(status()))
            return {HttpResult::ProtocolError, status(), std::move(received), fmt::format("HTTP status {}", status())};
        return {HttpResult::Success, status(), std::move(received)};
    }

    const BytesHandler onBytes;
    const ResponseHandler onDone;
    std::string received;
    std::optional<CURLcode> outcome;

private:
    void describe(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An empty proxy string makes curl ignore proxies set in the environment, so loopback
        // requests go direct.
        if (isLoopback(request.url))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");

        if (request.body) {
            // The size must be set before the copy: curl then copies that many bytes, and a body
            // with a zero byte inside stays whole.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
            addHeader("Content-Type: " + request.contentType);
        }
        if (!request.bearerToken.empty())
            addHeader("Authorization: Bearer " + request.bearerToken);
        for (const std::string& header : request.headers)
            addHeader(header);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    void addHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    static std::size_t receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* self) {
        std::string& received = static_cast<Transfer*>(self)->received;
        // Returning fewer bytes than were offered makes curl abort the transfer. For a successful
        // stream the limit covers only what has not been handed over yet, since deliver empties
        // the buffer.
        if (received.size() + count > kMaxBodyBytes)
            return 0;
        received.append(bytes, count);
        return count;
    }

    CURLM* multi;
    std::chrono::seconds timeout;
    /// The start of the request, or of a stream's silence.
    Clock::time_point since = Clock::now();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
};

HttpClient::HttpClient() : multi(nullptr, [](void* handle) { curl_multi_cleanup(handle); }) {
    // The static makes the global set-up run once per process, ahead of the first multi handle.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
}

// Members are destroyed in reverse order, so the transfers detach themselves while the multi
// handle still exists.
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::send(const HttpRequest& request, ResponseHandler onDone) {
    return stream(request, nullptr, std::move(onDone));
}

HttpClient::RequestId HttpClient::stream(const HttpRequest& request, BytesHandler onBytes, ResponseHandler onDone) {
    // Ids start at 1, so 0 can stand for no request and cancelling it does nothing.
    transfers[++lastId] = std::make_shared<Transfer>(multi.get(), request, std::move(onBytes), std::move(onDone));
    return lastId;
}

void HttpClient::cancel(RequestId id) {
    transfers.erase(id);
}

void HttpClient::poll() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->outcome = message->data.result;
    }

    // Handlers send and cancel, so no iterator is kept across one.
    const RequestId newest = lastId;
    // Requests that a handler sends during this pass have ids above newest and wait for the next
    // poll, so the loop ends even if handlers keep sending.
    for (auto next = transfers.begin(); next != transfers.end() && next->first <= newest;) {
        const RequestId id = next->first;
        deliver(id);
        next = transfers.upper_bound(id);
    }
}

void HttpClient::deliver(RequestId id) {
    // This copy keeps the transfer alive when its own handler cancels it.
    const std::shared_ptr<Transfer> transfer = transfers.at(id);
    transfer->checkDeadline();
    // Bytes go out before the outcome is looked at, so a stream's last piece comes ahead of its
    // end. The body of an unsuccessful answer stays in the buffer for the response.
    if (transfer->onBytes && !transfer->received.empty() && isSuccessStatus(transfer->status()))
        transfer->onBytes(std::exchange(transfer->received, {}));
    // Erasing finds nothing if the bytes handler has just cancelled the request, and the done
    // handler is then not called.
    if (transfer->outcome && transfers.erase(id) > 0 && transfer->onDone)
        transfer->onDone(transfer->takeResponse());
}

bool HttpClient::isBusy() const {
    return std::ranges::any_of(transfers, [](const auto& entry) { return !entry.second->onBytes; });
}

} // namespace spotkick::platform
