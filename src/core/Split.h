#pragma once

#include <string_view>
#include <vector>

namespace spotkick {

/// The pieces between separators, empty ones included: "a,,b," gives "a", "", "b" and "". Empty text has none.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

} // namespace spotkick
