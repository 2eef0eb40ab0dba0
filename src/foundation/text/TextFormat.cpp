/*
 * Renders amounts, decimals and names for display. Numbers go through one ICU formatter in the
 * current culture, and large amounts first pick a row of `kShortForms` for their unit and
 * translated suffix. Names are handled as code points, so a letter of several bytes is never
 * split.
 */
#include "foundation/text/TextFormat.h"

#include "core/Utf8.h"
#include "foundation/text/Culture.h"
#include "foundation/text/Translate.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>

namespace spotkick {

namespace {

using icu::number::Precision;

struct ShortForm {
    double from;
    double unit;
    int decimals;
    const char* suffixKey;
};

// Ordered from the largest threshold down, because the first row reached wins: 123,456 meets 1e5,
// is divided by 1,000 and keeps one decimal, 123.5.
constexpr ShortForm kShortForms[] = {
    {1e8, 1e6, 1, "MILLION_SHORT"},
    {1e6, 1e6, 2, "MILLION_SHORT"},
    {1e5, 1e3, 1, "THOUSAND_SHORT"},
    {1e4, 1e3, 2, "THOUSAND_SHORT"},
};

std::string formatNumber(double number, const Precision& precision, UNumberGroupingStrategy grouping) {
    UErrorCode status = U_ZERO_ERROR;
    return toUtf8(icu::number::NumberFormatter::withLocale(currentCulture())
                      .precision(precision)
                      .roundingMode(UNUM_ROUND_HALFUP)
                      .grouping(grouping)
                      .formatDouble(number, status)
                      .toString(status));
}

} // namespace

std::string ToFormatedDigit(long long amount) {
    // Converted before `abs`, since the lowest `long long` has no positive counterpart.
    const double size = std::abs(static_cast<double>(amount));
    for (const ShortForm& form : kShortForms)
        if (size >= form.from)
            return formatNumber(size / form.unit, Precision::maxFraction(form.decimals), UNUM_GROUPING_OFF) +
                   Translate(form.suffixKey);
    return ToDecimalText(size, 0);
}

std::string ToDecimalText(double number, int decimals) {
    // Left to itself Spanish would not group a number of four digits.
    return formatNumber(number, Precision::fixedFraction(decimals), UNUM_GROUPING_ON_ALIGNED);
}

std::string ToShortPersonName(std::string_view name) {
    const std::u32string letters = decodeUtf8(name);
    std::u32string shortName = letters.substr(0, letters.find(U' '));
    for (std::size_t i = 1; i < letters.size(); ++i)
        if (letters[i - 1] == U' ' && letters[i] != U' ')
            shortName += {U' ', letters[i], U'.', U' '};
    return encodeUtf8(shortName);
}

std::string ReverseString(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    std::ranges::reverse(letters);
    return encodeUtf8(letters);
}

} // namespace spotkick
