#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace spotkick::bake {

/// A fault in a source file, worded as a compiler would.
class ArtError : public std::runtime_error {
public:
    ArtError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

} // namespace spotkick::bake
