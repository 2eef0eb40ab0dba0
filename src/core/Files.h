#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spotkick {

/// Who may read a file that we write.
enum class FileAccess { Everyone, OwnerOnly };

std::optional<std::string> readFile(const std::string& path);

/// Replaces a file whole or not at all, and makes its folder if need be. False when it could not be written.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view content,
                               FileAccess access = FileAccess::Everyone);

/// A file beside the running program.
std::string programPath(std::string_view relative);

/// A file as it was written under assets/: a layout, a skeleton, a language table, the catalogue.
std::string assetPath(std::string_view relative);

/// A picture or sound that the build made.
std::string bakedPath(std::string_view relative);

} // namespace spotkick
