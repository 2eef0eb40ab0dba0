/*
 * Switches the game's language and looks up its texts. The public switches find an entry in `list`
 * and pass it to `changeLocal`, which copies it, sets the culture and has `parseJSON` load the
 * table and tell listeners. `langBundle` must therefore be filled before a switch, or the table
 * ends up empty and `translate` gives back the keys.
 */
#include "foundation/text/LocalizationManager.h"

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "foundation/text/Culture.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/TimeFormat.h"

#include <ctime>

namespace spotkick {

namespace {

int deviceUtcHours() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset includes daylight saving if in force, and the division drops part hours towards
    // zero: 19800 seconds, or 5:30, gives 5.
    if (localtime_r(&now, &local))
        return static_cast<int>(local.tm_gmtoff / kSecondsPerHour);
    log::warning("LocalizationManager TimeZoneNotFoundException error: {}", "no local time");
    return 0;
}

} // namespace

LocalizationManager::LocalizationManager() : utcHoursDiff(deviceUtcHours()) {
    log::info("LocalizationManager UtcHoursDiff: {}", utcHoursDiff);
}

// The view points into the manager's own string, so don't keep it across a language change.
std::string_view LocalizationManager::cultureCode() {
    return exists() && !instance().culture.empty() ? std::string_view(instance().culture) : "en-US";
}

void LocalizationManager::setLocalizationList(std::vector<LocalizationData> languages) {
    list = std::move(languages);
    changeLocal(list.empty() ? nullptr : &list.front());
}

void LocalizationManager::changeLocalByTitle(std::string_view title) {
    changeLocal(findLocal(&LocalizationData::title, title));
}

void LocalizationManager::changeLocalByCultureCode(std::string_view cultureCode) {
    changeLocal(findLocal(&LocalizationData::cultureCode, cultureCode));
}

void LocalizationManager::changeLocalBySystemLang(std::string_view systemLang) {
    // The lookup has already made the entry current, so `changeLocal` then assigns `current` to
    // itself, which is harmless, and adds the culture and the table. The empty check keeps an
    // unset entry from being loaded.
    changeLocal(list.empty() ? nullptr : &getLocalDataBySystemLang(systemLang));
}

const LocalizationData& LocalizationManager::getLocalDataBySystemLang(std::string_view systemLang) {
    if (const LocalizationData* language = findLocal(&LocalizationData::systemLang, systemLang))
        current = *language;
    else if (!list.empty())
        current = list.front();
    return current;
}

std::string_view LocalizationManager::getFromLangBundle(std::string_view name) const {
    const std::string* text = langBundle.find(name);
    return text ? std::string_view(*text) : "";
}

void LocalizationManager::parseJSON(std::string_view tableText) {
    // Cleared first, so that a failed load leaves no texts of the previous language behind.
    table.clear();
    // A sorted object: an ordered one would search all earlier keys for each new one.
    const auto json = nlohmann::json::parse(tableText, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, bad or empty text gives a discarded value, which is no object and so
    // lands in the error branch.
    if (json.is_object()) {
        for (const auto& entry : json.items())
            table[entry.key()] = entry.value().is_string() ? entry.value().get<std::string>() : "";
    } else {
        log::error("LocalizationManager the table \"{}\" is no JSON object", current.name);
    }
    // Raised after a failed load too, since the old texts are gone by then.
    onLocalChanged.emit();
}

std::string LocalizationManager::translate(std::string_view key, std::span<const std::string> args) const {
    const auto entry = table.find(key);
    if (entry == table.end()) {
        // An empty table is not reported, or each text asked for before the first load would log
        // an error.
        if (!table.empty() && !key.empty())
            log::error("LocalizationManager no text for the key \"{}\" in {}", key, current.name);
        return std::string(key);
    }
    // Without arguments the text is returned as it stands, any placeholders included.
    if (args.empty())
        return entry->second;
    if (auto filled = fillPlaceholders(entry->second, args))
        return std::move(*filled);
    log::error("LocalizationManager bad placeholder in the text of \"{}\" in {}", key, current.name);
    return entry->second;
}

// The pointer leads into `list` and is good only until the list is replaced.
const LocalizationData* LocalizationManager::findLocal(std::string LocalizationData::*field,
                                                       std::string_view value) const {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

void LocalizationManager::changeLocal(const LocalizationData* language) {
    if (!language)
        return log::warning("LocalizationManager no such language");
    current = *language;
    // An unknown culture code keeps the previous culture, but the language's table is still
    // loaded.
    if (isKnownCulture(current.cultureCode))
        culture = current.cultureCode;
    else
        log::warning("LocalizationManager SetAppDomainCultures name: {}", current.cultureCode);
    // Must come last: it raises `onLocalChanged`, and listeners may read the new language and
    // culture at once.
    parseJSON(getFromLangBundle(current.name));
}

} // namespace spotkick
