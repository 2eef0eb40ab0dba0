#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace spotkick {

/// Replaces "{0}", "{1}" and so on. "{0:D2}" pads with zeros, and "{{" and "}}" are plain braces.
/// None when a brace stands alone or a placeholder has no argument.
std::optional<std::string> fillPlaceholders(std::string_view text, std::span<const std::string> args);

} // namespace spotkick
