#pragma once

// Brings in ICU: for the source files of this folder only.

#include <unicode/locid.h>

#include <string>
#include <string_view>

namespace spotkick {

bool isKnownCulture(std::string_view cultureCode);
icu::Locale currentCulture();

icu::UnicodeString toUnicode(std::string_view text);
std::string toUtf8(const icu::UnicodeString& text);

} // namespace spotkick
