/*
 * Takes the requests that the transport has read and runs them on the event loop's thread. POST
 * leads to a sign-in or a function, GET to a hosted file or a live stream. A function call passes
 * through `call`, which checks the token and the player's pace, and then `run`, which hands it to
 * the backend's current batch with a callback that answers it. The first call of a batch activates
 * `batchEnd`, which commits the batch in the background, and `batchDurable` wakes the loop for the
 * answers that waited for the disk.
 */
#include "server/http/HttpFront.h"

#include "core/Log.h"
#include "server/auth/SignIn.h"
#include "server/functions/Call.h"
#include "server/functions/FunctionTable.h"
#include "server/http/HostedFiles.h"

#include <event2/event.h>

#include <charconv>

namespace spotkick::server {
namespace {

/// None when the header is missing or is no number.
std::optional<int> deadlineOf(const HttpExchange& exchange) {
    // The whole header must be one number that fits an int: "1500" gives 1500, while "1500ms"
    // stops short of the end and gives none, as does an overflow.
    const std::string_view text = exchange.deadline();
    int deadline = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), deadline);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(deadline)
                                                                                     : std::nullopt;
}

// The entries marked Public are called without a token, and so are not paced either.
constexpr Function kSignIns[] = {
    {"anonymous", signInAnonymously, Access::Public},
    {"custom", signInWithCustomToken, Access::Public},
    {"refresh", refreshSignIn, Access::Public},
    {"relay", issueRelayToken},
};

} // namespace

// The members are made in the order of their declaration, so the transport is there before the
// streams and the events that use it.
HttpFront::HttpFront(event_base& events, Backend& backend, const std::string& address, int port, HttpLimits limits)
    : loop(events),
      backend(backend),
      transport(std::make_unique<HttpTransport>(address, port, limits)),
      liveStreams(events, backend, *transport),
      requestsRead(event_new(
                       &events, transport->requestsSignal(), EV_READ | EV_PERSIST,
                       [](evutil_socket_t, short, void* self) { static_cast<HttpFront*>(self)->takeRequests(); }, this),
                   event_free),
      batchEnd(event_new(&events, -1, 0, &HttpFront::endBatch, this), event_free),
      batchDurable(
          event_new(&events, backend.durableDescriptor(), EV_READ | EV_PERSIST, &HttpFront::answerDurable, this),
          event_free) {
    // The batch is committed once the requests that came in while the last one was being written have all run.
    backend.onBatchOpened.connect(liveStreams, [this] { event_active(batchEnd.get(), 0, 0); });
    // `batchEnd` is not added, since it has neither a descriptor nor a timeout: `event_active`
    // alone runs it.
    event_add(requestsRead.get(), nullptr);
    event_add(batchDurable.get(), nullptr);
}

void HttpFront::awaitWritten() {
    transport->awaitDone();
    liveStreams.awaitWritten();
}

// `handle` catches what a request throws, so one that fails does not lose those taken with it.
void HttpFront::takeRequests() {
    for (HttpExchange::Request& request : transport->takeRequests())
        handle(HttpExchange(*transport, std::move(request)));
}

void HttpFront::handle(HttpExchange exchange) {
    try {
        if (exchange.isPost())
            post(exchange, exchange.path());
        else
            get(exchange, exchange.path());
    } catch (const std::exception& fault) {
        // If the request was answered or kept for a stream before the throw, the transport no
        // longer finds it waiting and drops this second answer.
        log::error("HttpFront request failed: {}", fault.what());
        exchange.fail(status::kServerError);
    }
}

// The last argument of `call` is the HTTP status of a refusal: 401 for a sign-in, but 200 for a
// function, whose refusal is told in the body.
void HttpFront::post(HttpExchange& exchange, const std::vector<std::string>& path) {
    if (path.size() == 2 && path[0] == "auth")
        for (const Function& signIn : kSignIns)
            if (signIn.name == path[1])
                return call(exchange, signIn, status::kUnauthorized);
    if (path.size() == 3 && path[0] == "functions")
        if (const Function* function = findFunction(path[1], path[2]))
            return call(exchange, *function, status::kOk);
    exchange.fail(status::kNotFound);
}

// Each path served here has three pieces, as /db/users/x has "db", "users" and "x". A path that
// cannot be decoded arrives empty and so ends here as well.
void HttpFront::get(HttpExchange& exchange, const std::vector<std::string>& path) {
    if (path.size() != 3)
        return exchange.fail(status::kNotFound);
    if (path[0].starts_with("AssetBundles_") && path[1] == "Android")
        return serveBundle(exchange, path[2]);
    if (path[0] == "News" && path[1] == "Images")
        return serveNewsImage(exchange, backend, path[2]);
    // The pieces are already decoded, so one may hold a slash. The id is checked before it is
    // joined into a key below.
    if (path[0] != "db" || (path[1] != "users" && path[1] != "clubs") || !isId(path[2]))
        return exchange.fail(status::kNotFound);

    // The files above are served without a token, while a stream needs to know its caller.
    if (const auto uid = callerOf(exchange))
        liveStreams.open(exchange, *uid, path[1] + '/' + path[2]);
    else
        exchange.fail(status::kUnauthorized);
}

/// A call that waits for its turn.
struct HttpFront::PacedCall {
    HttpFront* front;
    HttpExchange exchange;
    // Held by pointer, so the function's entry must outlive the wait.
    const Function* function;
    int statusOfRefusal;
    // A copy, since the uid in `call` is gone by the time the timeout fires.
    std::string uid;
};

// Runs the call now, queues it for its turn or refuses it. The uid is none for a token that does
// not verify, and empty for a public function.
void HttpFront::call(HttpExchange& exchange, const Function& function, int statusOfRefusal) {
    const auto uid = function.access == Access::Public ? "" : callerOf(exchange);
    if (!uid)
        return exchange.fail(status::kUnauthorized);
    if (uid->empty())
        return run(exchange, function, statusOfRefusal, *uid);

    // With turns of 20 ms and a burst of 100, the 101st of many calls made at one moment waits 20
    // ms and the 200th 2 s. The 201st would wait 2.02 s, beyond the most allowed, and is refused.
    const auto wait = pace.admit(*uid);
    if (!wait)
        return exchange.answer(statusOfRefusal, refuse("calls come faster than a person makes them").body.dump());
    // A player is counted here only while a call of theirs waits, which most never do.
    const auto queued = callsWaiting.find(*uid);
    // No wait is not enough by itself: while an earlier call of the player is queued, running this
    // one at once would put it first.
    if (*wait == CallPace::Clock::duration::zero() && queued == callsWaiting.end())
        return run(exchange, function, statusOfRefusal, *uid);

    // The turns of a player's calls come in the order of the calls, and so do their timeouts.
    ++(queued == callsWaiting.end() ? callsWaiting[*uid] : queued->second);
    // A timeval wants less than a million microseconds beside its seconds: 1,520,000 becomes 1 s
    // and 520,000.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(*wait).count();
    const timeval delay{.tv_sec = micros / 1'000'000, .tv_usec = micros % 1'000'000};
    event_base_once(&loop, -1, EV_TIMEOUT, &HttpFront::takeTurn,
                    new PacedCall{this, std::move(exchange), &function, statusOfRefusal, *uid}, &delay);
}

// Owns the call that `call` allocated, and frees it on each way out. The count goes down before
// the check for a caller who has gone, or that player would seem to have a call queued for ever.
void HttpFront::takeTurn(evutil_socket_t /*unused*/, short /*unused*/, void* waiting) {
    const std::unique_ptr<PacedCall> paced(static_cast<PacedCall*>(waiting));
    HttpFront& front = *paced->front;
    if (const auto left = front.callsWaiting.find(paced->uid); --left->second == 0)
        front.callsWaiting.erase(left);
    // The caller has gone, and with its connection the request.
    if (!front.transport->isWaiting(paced->exchange.id()))
        return;
    // libevent calls this directly, with no `handle` around it, and an exception must not pass
    // through its C code.
    try {
        front.run(paced->exchange, *paced->function, paced->statusOfRefusal, paced->uid);
    } catch (const std::exception& fault) {
        log::error("HttpFront request failed: {}", fault.what());
        paced->exchange.fail(status::kServerError);
    }
}

void HttpFront::run(HttpExchange& exchange, const Function& function, int statusOfRefusal, const std::string& uid) {
    auto form = platform::decodeForm(exchange.body());
    if (!form)
        return exchange.answer(statusOfRefusal, refuse("malformed form").body.dump());
    // One pointer, which the function holds without allocating.
    const struct {
        CallPace& pace;
        const Function& function;
        const std::string& uid;
    } calling{pace, function, uid};
    // Holds `calling` by reference, so it may be run only until this method returns. `answer`
    // below holds copies, since it may be called later, once the batch is on the disk.
    const auto work = [&calling](Call& call) {
        const WorkCharge charge(calling.pace, calling.uid);
        return invoke(calling.function, call);
    };
    // A sign-in's refusal is 401, which would tell the game that its token is bad.
    const int storeFailedStatus = statusOfRefusal == status::kOk ? status::kOk : status::kServiceUnavailable;
    const auto answer = [answerer = exchange.answerer(), statusOfRefusal,
                         storeFailedStatus](std::optional<Reply> reply) {
        // No reply is told as a failed store: 200 with that code in the body for a function, 503
        // for a sign-in.
        if (!reply)
            return answerer(storeFailedStatus, refuseWith(ServerResponseCodes::StoreFailed).body.dump());
        // A banned player is told so, as by any function, and is not signed out, so as to play on once the ban is over.
        const bool isBan = reply->isRefusal() && reply->body.value("error", "") == ServerResponseCodes::Banned;
        answerer(reply->isRefusal() && !isBan ? statusOfRefusal : status::kOk, reply->text());
    };
    try {
        // A `StoreFailure` is answered here. Other exceptions pass on to `handle` or `takeTurn`,
        // which answer with a server error.
        backend.runInBatch(uid, work, std::move(*form), deadlineOf(exchange), answer);
    } catch (const StoreFailure& fault) {
        log::error("HttpFront {} failed: {}", function.name, fault.what());
        exchange.answer(storeFailedStatus, refuseWith(ServerResponseCodes::StoreFailed).body.dump());
    }
}

// Like `answerDurable`, it is called from libevent's C code, so it logs a failure rather than
// letting it out.
void HttpFront::endBatch(evutil_socket_t /*unused*/, short /*unused*/, void* self) {
    try {
        static_cast<HttpFront*>(self)->backend.commitBatchInBackground();
    } catch (const std::exception& fault) {
        log::error("HttpFront batch failed: {}", fault.what());
    }
}

void HttpFront::answerDurable(evutil_socket_t /*unused*/, short /*unused*/, void* self) {
    try {
        static_cast<HttpFront*>(self)->backend.answerDurable();
    } catch (const std::exception& fault) {
        log::error("HttpFront answers failed: {}", fault.what());
    }
}

std::optional<std::string> HttpFront::callerOf(const HttpExchange& exchange) const {
    return backend.tokens().verify(kIdToken, exchange.bearerToken());
}

} // namespace spotkick::server
