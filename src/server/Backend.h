#pragma once

#include "core/Random.h"
#include "core/Signal.h"
#include "foundation/model/Catalogue.h"
#include "platform/wire/Form.h"
#include "server/SettingsFile.h"
#include "server/auth/Tokens.h"
#include "server/store/Store.h"

#include <fmt/core.h>

#include <chrono>
#include <deque>
#include <optional>

namespace spotkick::server {

class Call;
struct Reply;

/// Everything behind the sockets: the data folder, the clock, and the running of each call as one transaction.
class Backend {
public:
    /// Throws `std::runtime_error` when the folder or the catalogue cannot be used.
    Backend(const std::string& dataFolder, Clock clock, std::uint64_t seed);
    ~Backend();

    /// Does `work` on behalf of a player, and commits it unless it refuses or throws. Only refusals are caught.
    /// A call that is reached after its `deadline` (UNIX seconds) is refused before it starts, and one that its work
    /// has taken past it is refused before it commits. It commits the open batch first.
    Reply run(const std::string& uid, const std::function<Reply(Call&)>& work, platform::Form form = {},
              std::optional<int> deadline = {});

    /// As `run`, but what the call changes is kept in the open batch, or a new one, with the calls that come while
    /// it lasts. `answer` gets the reply once the batch is on the disk and its changes are raised, or nothing when
    /// the batch could not be kept. A batch that has as many calls, or has lasted as long, as it may is committed at
    /// once; otherwise whoever heard `onBatchOpened` commits it.
    void runInBatch(const std::string& uid, const std::function<Reply(Call&)>& work, platform::Form form,
                    std::optional<int> deadline, std::function<void(std::optional<Reply>)> answer);
    /// Commits the open batch and waits until it and those before it are durable, then answers them all.
    void commitBatch();
    /// Commits the open batch and returns while it is flushed to the disk, so that the calls that come meanwhile can
    /// run. While the last batch is still on its way there, the open one stays open for them instead, and is committed
    /// once that one is durable: the calls that come while the disk is busy are committed together.
    void commitBatchInBackground();
    /// For each batch that is durable by now, in order: raises `onCommitted` for each of its calls in turn, then
    /// answers them in turn. Then commits the open batch if it waited for them. Call it whenever `durableDescriptor`
    /// becomes readable.
    void answerDurable();
    int durableDescriptor() const { return documents.durableDescriptor(); }

    int now() const { return clock(); }
    std::string dataPath(std::string_view relative) const { return fmt::format("{}/{}", folder, relative); }
    const Settings& settings() const { return settingsFile.current(); }
    const model::Catalogue& catalogue() const { return goods; }
    /// The catalogue's "gameData" of the game-data reply as JSON text, at the time `now`. Apart from the time it is
    /// the same for every player, so it is written once.
    std::string catalogueGameData(int now) const;
    bool reloadSettings() { return settingsFile.reload(); }
    const Tokens& tokens() const { return signer; }
    Store& store() { return documents; }
    /// For the game's chances, such as what a chest holds.
    Random& random() { return generator; }

    /// Raised with the documents that a call changed, once they are on the disk.
    Signal<const std::vector<Document>&> onCommitted;
    /// Raised when a batch opens: it should be committed once the calls that have come in meanwhile have run.
    Signal<> onBatchOpened;

private:
    struct BatchedCall;
    struct FlushingBatch;

    void commitOpenBatch();
    bool isFlushing() const;

    std::vector<BatchedCall> batch;
    /// Committed, and on their way to the disk, the oldest first.
    std::deque<FlushingBatch> flushing;
    std::chrono::steady_clock::time_point batchOpened;
    model::Catalogue goods = model::Catalogue::load();
    /// The members of the catalogue's "gameData" after its first, the time.
    std::string gameDataAfterTime;
    std::string folder;
    Clock clock;
    Store documents;
    SettingsFile settingsFile;
    Tokens signer;
    Random generator;
};

} // namespace spotkick::server
