/*
 * Decodes typed UTF-8 into code points, strips what may not stay and judges the rest against a
 * length rule. `isTrimmed` narrows `isInvisible`, so the test that cuts the ends of a text is
 * stricter than the one that calls it blank. `isAllowedName` only judges: it refuses a text that
 * still holds a dropped character, so `tidyName` has to run first.
 */
#include "foundation/text/NameRule.h"

#include "core/Utf8.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace spotkick {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
// Named on its own because Unicode classes it as a symbol, not as white space.
constexpr char32_t kBrailleBlank = 0x2800;

bool isDropped(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_BIDI_CONTROL) || character == kByteOrderMark ||
           u_charType(static_cast<UChar32>(character)) == U_LINE_SEPARATOR ||
           u_charType(static_cast<UChar32>(character)) == U_PARAGRAPH_SEPARATOR;
}

bool isControl(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR;
}

/// Draws nothing of its own. Joiners and variation selectors are among these, and shape the emoji beside them.
bool isInvisible(char32_t character) {
    const auto c = static_cast<UChar32>(character);
    return u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || isControl(character) ||
           u_charType(c) == U_FORMAT_CHAR || character == kBrailleBlank;
}

/// Invisible, and with no meaning at an end of the text, unlike the selector that closes an emoji.
bool isTrimmed(char32_t character) {
    const auto c = static_cast<UChar32>(character);
    // The range holds the tag characters that spell flags such as Scotland's; cutting them from
    // the end would break the emoji.
    return isInvisible(character) && !u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR) &&
           !u_hasBinaryProperty(c, UCHAR_JOIN_CONTROL) && !(character >= 0xE0020 && character <= 0xE007F);
}

} // namespace

std::string tidyName(std::string_view typed) {
    std::u32string characters = decodeUtf8(typed);
    std::erase_if(characters, isDropped);
    const auto first = std::ranges::find_if_not(characters, isTrimmed);
    // The backward search stops at `first`, so a text with nothing to keep gives an empty range
    // instead of running past it.
    const auto last = std::find_if_not(characters.rbegin(), std::make_reverse_iterator(first), isTrimmed).base();
    return encodeUtf8(std::u32string_view(first, last));
}

std::size_t nameLength(std::string_view name) {
    // Counts code points, so a heart followed by its variation selector is 2.
    return decodeUtf8(name).size();
}

bool isBlankName(std::string_view name) {
    return std::ranges::all_of(decodeUtf8(name), isInvisible);
}

bool looksLikeDefaultName(std::string_view name) {
    constexpr std::string_view kDefaultPrefix = "Player ";
    // The bare prefix is refused here, since `all_of` is true when no digits are left.
    if (!name.starts_with(kDefaultPrefix) || name.size() == kDefaultPrefix.size())
        return false;
    name.remove_prefix(kDefaultPrefix.size());
    return std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

bool isAllowedName(std::string_view tidied, NameRule rule) {
    const std::u32string characters = decodeUtf8(tidied);
    // Both limits are inclusive. The blank test still matters after tidying: a text of joiners
    // alone survives `tidyName`.
    return characters.size() >= rule.shortest && characters.size() <= rule.longest && !isBlankName(tidied) &&
           std::ranges::none_of(characters, isControl) && std::ranges::none_of(characters, isDropped) &&
           isValidUtf8(tidied);
}

} // namespace spotkick
