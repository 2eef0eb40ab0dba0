#include "server/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace spotkick::server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ban, startTime, totalTime, reason)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, maintenance, leastVersion, administrators, bans)

namespace {

bool isVersion(const std::string& text) {
    int length = 0;
    std::sscanf(text.c_str(), "%*[0-9].%*[0-9].%*[0-9]%n", &length);
    return length > 0 && length == std::ssize(text);
}

} // namespace

Settings Settings::parse(const std::string& text) {
    auto settings = nlohmann::json::parse(text).get<Settings>();
    if (!isVersion(settings.leastVersion))
        throw std::runtime_error("leastVersion must be three numbers, such as 1.4.12");
    return settings;
}

std::string Settings::toText() const {
    constexpr int kIndent = 4;
    return nlohmann::json(*this).dump(kIndent) + '\n';
}

const Ban* Settings::banOf(const std::string& uid, int now) const {
    const auto entry = bans.find(uid);
    if (entry == bans.end())
        return nullptr;
    const Ban& ban = entry->second;
    return now >= ban.startTime && std::int64_t{now} - ban.startTime < ban.totalTime ? &ban : nullptr;
}

std::string toText(const Ban& ban) {
    return nlohmann::json(ban).dump();
}

} // namespace spotkick::server
