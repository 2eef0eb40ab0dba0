#pragma once

#include "core/Random.h"
#include "core/Signal.h"
#include "foundation/model/Catalogue.h"
#include "platform/wire/Form.h"
#include "server/SettingsFile.h"
#include "server/auth/Tokens.h"
#include "server/store/Store.h"

#include <fmt/core.h>

namespace spotkick::server {

class Call;
struct Reply;

/// Everything behind the sockets: the data folder, the clock, and the running of each call as one transaction.
class Backend {
public:
    /// Throws `std::runtime_error` when the folder or the catalogue cannot be used.
    Backend(const std::string& dataFolder, Clock clock, std::uint64_t seed);

    /// Does `work` on behalf of a player, and commits it unless it refuses or throws. Only refusals are caught.
    /// A call that is reached after its `deadline` (UNIX seconds) is refused before it starts, and one that its work
    /// has taken past it is refused before it commits.
    Reply run(const std::string& uid, const std::function<Reply(Call&)>& work, platform::Form form = {},
              std::optional<int> deadline = {});

    int now() const { return clock(); }
    std::string dataPath(std::string_view relative) const { return fmt::format("{}/{}", folder, relative); }
    const Settings& settings() const { return settingsFile.current(); }
    const model::Catalogue& catalogue() const { return goods; }
    bool reloadSettings() { return settingsFile.reload(); }
    const Tokens& tokens() const { return signer; }
    Store& store() { return documents; }
    /// For the game's chances, such as what a chest holds.
    Random& random() { return generator; }

    /// Raised with the documents that a call changed, once they are on the disk.
    Signal<const std::vector<Document>&> onCommitted;

private:
    model::Catalogue goods = model::Catalogue::load();
    std::string folder;
    Clock clock;
    Store documents;
    SettingsFile settingsFile;
    Tokens signer;
    Random generator;
};

} // namespace spotkick::server
