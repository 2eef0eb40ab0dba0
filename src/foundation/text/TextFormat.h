#pragma once

#include <string>
#include <string_view>

namespace spotkick {

/// An amount without its sign, short enough for a counter: 9,999, then 12.35K, 123.5K, 1.23M.
std::string ToFormatedDigit(long long amount);

/// A number with the current language's separators and exactly that many decimals; halves round away from zero.
std::string ToDecimalText(double number, int decimals);

/// "Ana Maria Silva" becomes "Ana M.  S. ".
std::string ToShortPersonName(std::string_view name);

std::string ReverseString(std::string_view text);

} // namespace spotkick
