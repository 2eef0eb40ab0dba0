/*
 * Bridges the game's UTF-8 strings and culture codes to ICU's types; the current locale is built
 * anew from the manager's code on each call.
 */
#include "foundation/text/Culture.h"

#include "foundation/text/LocalizationManager.h"

namespace spotkick {

namespace {

icu::Locale localeOf(std::string_view cultureCode) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(cultureCode, status);
}

} // namespace

bool isKnownCulture(std::string_view cultureCode) {
    // ICU gives an empty three-letter code for a language it doesn't know. Only the language part
    // counts here, not the region.
    return *localeOf(cultureCode).getISO3Language() != '\0';
}

icu::Locale currentCulture() {
    return localeOf(LocalizationManager::cultureCode());
}

icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

} // namespace spotkick
