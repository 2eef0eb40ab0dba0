/*
 * Turns the settings file's text into checked settings and back, and looks up whether a player is
 * banned at a given moment.
 */
#include "server/Settings.h"

#include "core/JsonRecord.h"

#include <cstdio>

namespace spotkick::server {
namespace {

bool isVersion(const std::string& text) {
    int length = 0;
    // `%n` is reached only after all three numbers match, so "1.4" leaves 0, while "1.4.12b" gives
    // 6 of 7 characters and fails the size test.
    std::sscanf(text.c_str(), "%*[0-9].%*[0-9].%*[0-9]%n", &length);
    return length > 0 && length == std::ssize(text);
}

} // namespace

Settings Settings::parse(const std::string& text) {
    Settings settings;
    JsonReader reader(JsonReader::Strictness::Strict);
    reader.read(Json::parse(text), settings);
    if (!reader.problems().empty())
        throw std::runtime_error(reader.problems().front());
    if (!isVersion(settings.leastVersion))
        throw std::runtime_error("leastVersion must be three numbers, such as 1.4.12");
    return settings;
}

std::string Settings::toText() const {
    constexpr int kIndent = 4;
    return toJson(*this).dump(kIndent) + '\n';
}

const model::UserBanRecord* Settings::banOf(const std::string& uid, int now) const {
    const model::UserBanRecord* ban = bans.find(uid);
    // A ban from 100 lasting 50 holds from 100 to 149. The 64-bit subtraction cannot overflow.
    return ban && now >= ban->startTime && std::int64_t{now} - ban->startTime < ban->totalTime ? ban : nullptr;
}

} // namespace spotkick::server
