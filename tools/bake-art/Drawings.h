#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace spotkick::bake {

/// Reads each SVG source once and hands out its markup, whole or in parts.
class Drawings {
public:
    /// The file with its `<svg>` root.
    std::string whole(const std::filesystem::path& file);

    /// The element with this id, or all that the root holds when the id is empty. None if either is missing.
    std::optional<std::string> part(const std::filesystem::path& file, const std::string& id);

private:
    pugi::xml_node root(const std::filesystem::path& file);

    std::map<std::filesystem::path, pugi::xml_document> documents;
};

} // namespace spotkick::bake
