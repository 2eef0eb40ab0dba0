#include "server/Backend.h"

#include "server/clubs/StoredClub.h"
#include "server/functions/Call.h"

#include <filesystem>

namespace spotkick::server {
namespace {

/// A folder made here is its owner's alone: it will hold e-mail addresses and links that sign in.
const std::string& makeFolder(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, error.message()));
    return folder;
}

} // namespace

Backend::Backend(const std::string& dataFolder, Clock clock, std::uint64_t seed)
    : folder(makeFolder(dataFolder)),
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

Reply Backend::run(const std::string& uid, const std::function<Reply(Call&)>& work, platform::Form form) {
    try {
        Call call(*this, uid, std::move(form));
        Reply reply = work(call);
        if (!reply.isRefusal())
            onCommitted.emit(call.store().commit());
        return reply;
    } catch (const Refusal& refusal) {
        return refusal.reply;
    }
}

} // namespace spotkick::server
