/*
 * Changes case and compares text through ICU, by the current culture except in `ToKey`.
 */
#include "foundation/text/Casing.h"

#include "foundation/text/Culture.h"

#include <unicode/coll.h>

#include <memory>

namespace spotkick {

std::string ToUpper(std::string_view text) {
    return toUtf8(toUnicode(text).toUpper(currentCulture()));
}

std::string ToLower(std::string_view text) {
    return toUtf8(toUnicode(text).toLower(currentCulture()));
}

// The fixed locale keeps keys the same in every language: under Turkish rules "i" would become "İ"
// and miss a key spelt with "I".
std::string ToKey(std::string_view name) {
    return toUtf8(toUnicode(name).toUpper(icu::Locale::getUS()));
}

bool sortsBefore(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(currentCulture(), status));
    // The status is tested before the collator is used, since creation can fail; plain byte order
    // then decides.
    return U_SUCCESS(status) ? collator->compareUTF8(a, b, status) == UCOL_LESS : a < b;
}

} // namespace spotkick
