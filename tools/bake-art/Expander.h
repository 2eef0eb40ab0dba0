#pragma once

#include "Drawings.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace spotkick::bake {

using Values = std::map<std::string, std::string>;

/// Fills in the `{{...}}` tags of a template; docs/art.md lists them.
class Expander {
public:
    explicit Expander(std::filesystem::path artRoot) : artRoot(std::move(artRoot)) {}

    std::string expandFile(const std::filesystem::path& file, const Values& values);
    std::string expandText(std::string_view text, const std::filesystem::path& file, const Values& values);

    /// A path as written in `file`: beside it, or from the art folder when it starts with a slash.
    std::filesystem::path resolve(const std::string& path, const std::filesystem::path& file) const;

private:
    struct Scope {
        const std::filesystem::path& file;
        const Values& values;
        int depth;
    };

    std::string expand(std::string_view text, const Scope& scope);
    std::string value(const std::string& tag, const Scope& scope);
    std::string include(const std::string& tag, const Scope& scope);

    std::filesystem::path artRoot;
    Drawings drawings;
};

} // namespace spotkick::bake
