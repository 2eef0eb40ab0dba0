/*
 * Keeps settings in memory as whole numbers or texts and writes the entire set to a JSON file at
 * each real change. The constructor loads the file once; reads are then answered from `values`.
 */
#include "platform/storage/Preferences.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"

#include <cstdio>
#include <utility>

namespace spotkick::platform {

Preferences::Preferences(std::string path) : file(std::move(path)) {
    const auto content = readFile(file);
    if (!content)
        return;
    const Json stored = parseJson(*content);
    if (!stored.is_object()) {
        log::warning("Preferences {} is damaged; using the defaults", file);
        // Moved aside so that the next `save` does not overwrite the damaged file.
        std::rename(file.c_str(), (file + ".damaged").c_str());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Other kinds of value are skipped, as is a number beyond `int` such as 3000000000. The
        // next `save` then leaves them out of the file.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (const auto whole = jsonInteger(value); whole && std::in_range<int>(*whole))
            values[key] = static_cast<int>(*whole);
    }
}

// A missing key and a key that holds text both give 0.
int Preferences::number(const std::string& key) const {
    const int* value = has(key) ? std::get_if<int>(&values.at(key)) : nullptr;
    return value ? *value : 0;
}

std::string Preferences::text(const std::string& key) const {
    const std::string* value = has(key) ? std::get_if<std::string>(&values.at(key)) : nullptr;
    return value ? *value : "";
}

void Preferences::set(const std::string& key, std::variant<int, std::string> value) {
    // The type counts too: the number 1 and the text "1" differ and cause a write.
    if (has(key) && values.at(key) == value)
        return;
    values[key] = std::move(value);
    save();
}

void Preferences::remove(const std::string& key) {
    if (values.erase(key) > 0)
        save();
}

// `failedBefore` is set by the first failed write and stays set, so later failures are silent. The
// values in memory remain in use.
void Preferences::save() const {
    Json stored = Json::object();
    for (const auto& [key, value] : values)
        stored[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // The player has been told at the start; once in the log is enough.
    if (!replaceFile(file, dumpJson(stored)) && !std::exchange(failedBefore, true))
        log::error("Preferences cannot be written to {}; they last until the game is closed", file);
}

} // namespace spotkick::platform
