/*
 * Gathers a folder's JSON files into one map of texts and carries that map over the wire as a
 * single JSON object. The texts stay unparsed strings throughout, so their own JSON is not checked
 * here.
 */
#include "platform/wire/AssetBundle.h"

#include "core/Files.h"
#include "core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace spotkick::platform {

std::optional<AssetBundle> AssetBundle::fromFolder(const std::string& folder) {
    AssetBundle bundle;
    // A folder that cannot be opened yields no entries, and so ends as nothing rather than as an
    // exception.
    std::error_code missing;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder, missing))
        if (auto text = file.extension() == ".json" ? readFile(file) : std::nullopt)
            bundle.texts[file.stem()] = std::move(*text);
    return bundle.texts.empty() ? std::nullopt : std::optional(bundle);
}

std::optional<AssetBundle> AssetBundle::decode(std::string_view bytes) {
    const Json json = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    // Broken JSON parses to a discarded value, which is no object. Checking each value first keeps
    // the conversion below from throwing.
    if (!json.is_object() || !std::all_of(json.begin(), json.end(), [](const Json& text) { return text.is_string(); }))
        return std::nullopt;
    return AssetBundle{json.get<decltype(texts)>()};
}

std::string AssetBundle::encode() const {
    return Json(texts).dump();
}

} // namespace spotkick::platform
