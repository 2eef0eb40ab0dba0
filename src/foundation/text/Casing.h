#pragma once

#include <string>
#include <string_view>

namespace spotkick {

/// By the rules of the current language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Capitals by the English rules whatever the language, for making a translation key out of a name.
std::string ToKey(std::string_view name);

/// Whether `a` comes before `b` in the current language's alphabet.
bool sortsBefore(std::string_view a, std::string_view b);

} // namespace spotkick
