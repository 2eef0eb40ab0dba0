#pragma once

#include <string>
#include <string_view>

namespace spotkick {

/// The characters of UTF-8 text. Each malformed byte becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

bool isValidUtf8(std::string_view text);

} // namespace spotkick
