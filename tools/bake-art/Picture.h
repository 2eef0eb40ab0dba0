#pragma once

#include <filesystem>
#include <string>

namespace spotkick::bake {

/// One picture to bake, with every value and shared drawing filled in.
struct Picture {
    std::string resourcePath;
    std::filesystem::path source;
    std::string svg;
};

} // namespace spotkick::bake
