/*
 * Checks that text with n separators splits into n + 1 pieces, empty ones included ("a||b|" gives
 * four), while empty text gives none.
 */
#include "core/Split.h"

#include <gtest/gtest.h>

namespace spotkick {
namespace {

TEST(Split, KeepsEveryPieceBetweenSeparators) {
    using Pieces = std::vector<std::string_view>;
    const struct {
        std::string_view text;
        Pieces pieces;
    } cases[] = {
        {"", {}}, {"a", {"a"}}, {"a|bc|d", {"a", "bc", "d"}}, {"|", {"", ""}}, {"a||b|", {"a", "", "b", ""}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(splitAt(text, '|'), pieces) << '"' << text << '"';
}

} // namespace
} // namespace spotkick
