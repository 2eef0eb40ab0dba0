#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace spotkick::platform {

/// Named texts that are downloaded together. On the wire it is one JSON object of name to text.
struct AssetBundle {
    std::map<std::string, std::string> texts;

    /// Every "<name>.json" of a folder, under its name. Nothing when there is no such file.
    static std::optional<AssetBundle> fromFolder(const std::string& folder);

    static std::optional<AssetBundle> decode(std::string_view bytes);
    std::string encode() const;
};

} // namespace spotkick::platform
