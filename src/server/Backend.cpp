/*
 * Runs work for players as store transactions, either one at a time or gathered into batches that
 * share one flush to the disk. A batched call runs at once, but its reply waits in `batch`, then
 * in `flushing`, until the store reports the batch's ticket durable. `answerDurable` then raises
 * the changes and hands out the replies, oldest batch first. A single run first closes and waits
 * out whatever is batched, so the two ways never interleave. Nothing here takes a lock.
 */
#include "server/Backend.h"

#include "server/clubs/StoredClub.h"
#include "server/functions/Call.h"
#include "server/functions/Reply.h"

#include "core/Log.h"

#include <filesystem>

namespace spotkick::server {
namespace {

/// A batch is bounded so that no call waits long behind the others.
constexpr std::size_t kMaxCallsInBatch = 128;
constexpr auto kMaxBatchTime = std::chrono::milliseconds(5);

/// A folder made here is its owner's alone: it will hold e-mail addresses and links that sign in.
const std::string& makeFolder(const std::string& folder) {
    std::error_code error;
    // True only when the folder was newly made, so one that already existed keeps its permissions.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, error.message()));
    return folder;
}

/// The members of the catalogue's game data after the time, which comes first, as JSON text without its braces.
std::string gameDataAfterTime(const model::Catalogue& catalogue) {
    Json gameData = catalogue.clientDocument(0)["gameData"];
    gameData.erase("serverTime");
    const std::string text = gameData.dump();
    // Cuts the outer braces: `{"a":1}` becomes `"a":1`, and `{}` becomes an empty text.
    return text.substr(1, text.size() - 2);
}

} // namespace

// A refused call has no changes here.
struct Backend::BatchedCall {
    Reply reply;
    std::vector<Document> changes;
    std::function<void(std::optional<Reply>)> answer;
};

struct Backend::FlushingBatch {
    std::vector<BatchedCall> calls;
    /// Durable once the store says that this is.
    std::uint64_t ticket = 0;
    bool isKept = true;
};

// Members are set up in the order the header declares them: the catalogue before the text made
// from it, and the folder before the paths built on it. `this->clock` is needed because the
// parameter has been moved from by then.
Backend::Backend(const std::string& dataFolder, Clock clock, std::uint64_t seed)
    : gameDataAfterTime(server::gameDataAfterTime(goods)),
      folder(makeFolder(dataFolder)),
      clock(std::move(clock)),
      documents(dataPath("store.sqlite")),
      settingsFile(dataPath("settings.json")),
      signer(dataPath("token.key"), this->clock),
      generator(seed) {
    run("", [](Call& call) {
        StoredClub::makeAllFindable(call);
        return succeed();
    });
}

// Defaulted here because the batch types are complete only in this file.
Backend::~Backend() = default;

std::string Backend::catalogueGameData(int now) const {
    // Doubled braces print as single ones. At time 100 the member text `"a":1` gives
    // `{"serverTime":100,"a":1}`; an empty text gets no comma.
    return fmt::format(R"({{"serverTime":{}{}{}}})", now, gameDataAfterTime.empty() ? "" : ",", gameDataAfterTime);
}

Reply Backend::run(const std::string& uid, const std::function<Reply(Call&)>& work, platform::Form form,
                   std::optional<int> deadline) {
    commitBatch();
    // The deadline second itself is still in time: with a deadline of 100, a call is late from
    // 101.
    const auto isLate = [&] { return deadline && now() > *deadline; };
    if (isLate())
        return refuseWith(ServerResponseCodes::DeadlinePassed);
    try {
        Call call(*this, uid, std::move(form));
        Reply reply = work(call);
        // Returning before the commit drops what the work changed. A refusal keeps its own reason
        // even when it is late.
        if (!reply.isRefusal() && isLate())
            return refuseWith(ServerResponseCodes::DeadlinePassed);
        if (!reply.isRefusal())
            onCommitted.emit(call.store().commit());
        return reply;
    } catch (const Refusal& refusal) {
        return refusal.reply;
    }
}

void Backend::runInBatch(const std::string& uid, const std::function<Reply(Call&)>& work, platform::Form form,
                         std::optional<int> deadline, std::function<void(std::optional<Reply>)> answer) {
    if (!documents.isInBatch()) {
        documents.beginBatch();
        batchOpened = std::chrono::steady_clock::now();
        // Raised before the first call has run, so a listener must put the commit off; committing
        // from inside the signal would close the batch under this call.
        onBatchOpened.emit();
    }
    const auto isLate = [&] { return deadline && now() > *deadline; };
    try {
        if (isLate()) {
            batch.push_back({refuseWith(ServerResponseCodes::DeadlinePassed), {}, std::move(answer)});
        } else {
            Call call(*this, uid, std::move(form));
            Reply reply = work(call);
            if (!reply.isRefusal() && isLate())
                reply = refuseWith(ServerResponseCodes::DeadlinePassed);
            std::vector<Document> changes;
            if (!reply.isRefusal())
                changes = call.store().commit();
            batch.push_back({std::move(reply), std::move(changes), std::move(answer)});
        }
    } catch (const Refusal& refusal) {
        // Other exceptions pass to the caller, and then the call is not in the batch and `answer`
        // is not called.
        batch.push_back({refusal.reply, {}, std::move(answer)});
    }
    // Looked at only after a call, so a slow one can overrun the time. It is measured on the
    // steady clock because `clock` may be moved by a test.
    if (batch.size() >= kMaxCallsInBatch || std::chrono::steady_clock::now() - batchOpened >= kMaxBatchTime)
        commitOpenBatch();
}

void Backend::commitBatch() {
    commitOpenBatch();
    // Batches become durable in order, so waiting for the newest covers them all.
    if (!flushing.empty())
        documents.awaitDurable(flushing.back().ticket);
    answerDurable();
}

void Backend::commitBatchInBackground() {
    if (!isFlushing())
        commitOpenBatch();
}

bool Backend::isFlushing() const {
    return !flushing.empty() && !documents.isDurable(flushing.back().ticket);
}

void Backend::commitOpenBatch() {
    if (!documents.isInBatch())
        return;
    // Emptied before the store is asked, so the next batch starts clean whether this one is kept
    // or lost.
    FlushingBatch flushed{.calls = std::exchange(batch, {})};
    try {
        flushed.ticket = documents.endBatch();
    } catch (const std::exception& fault) {
        log::error("Backend batch of {} calls failed: {}", flushed.calls.size(), fault.what());
        // It is answered as soon as the batches before it are, which raise the store's signal; with none before it,
        // nothing would.
        flushed.isKept = false;
        // With a batch of ticket 7 ahead, the lost one also takes 7: both fall due together, and
        // the queue still answers the earlier one first.
        flushed.ticket = flushing.empty() ? 0 : flushing.back().ticket;
        flushing.push_back(std::move(flushed));
        if (flushing.size() == 1)
            answerDurable();
        return;
    }
    flushing.push_back(std::move(flushed));
}

void Backend::answerDurable() {
    documents.acknowledgeDurable();
    // The batches become durable in order, and a lost one waits its turn, so that answers keep the order of calls.
    while (!flushing.empty() && documents.isDurable(flushing.front().ticket)) {
        FlushingBatch durable = std::move(flushing.front());
        // Off the queue before any callback runs, since an answer may call back into this class
        // and change `flushing`.
        flushing.pop_front();
        if (durable.isKept)
            for (const BatchedCall& call : durable.calls)
                if (!call.reply.isRefusal())
                    onCommitted.emit(call.changes);
        // Answers start only after the whole batch's changes are raised. In a lost batch even
        // refused calls get nothing.
        for (BatchedCall& call : durable.calls)
            call.answer(durable.isKept ? std::optional(std::move(call.reply)) : std::nullopt);
    }
    commitBatchInBackground();
}

} // namespace spotkick::server
