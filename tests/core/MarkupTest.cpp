/*
 * Checks that bold and colour tags style the characters between them, that escaped text comes back
 * as typed, and that UTF-8 survives decoding while broken bytes do not pass as valid.
 */
#include "core/Markup.h"
#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace spotkick {

TEST(Markup, NestedTagsStyleTheirCharactersAndAnythingElseIsText) {
    const auto text = parseMarkup("a<COLOR=#F00>b<b><color=#00FF0080>c</color>d</b></color></color>e");
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].color, Color::rgb(0xFF0000));
    EXPECT_TRUE(text[2].bold);
    EXPECT_EQ(text[2].color, Color::rgb(0x00FF00).withAlpha(128 / 255.0f));
    // Closing the inner colour brings back the red round it, while bold lasts until its own tag
    // closes.
    EXPECT_EQ(text[3].color, text[1].color);
    EXPECT_FALSE(text[4].color || text[4].bold);

    for (const char* plain : {"1 < 2 > 0", "<i>x</i>", "<color=#GG0000>x", "<b", "<>"})
        EXPECT_EQ(plainText(plain), plain);
}

TEST(Markup, EscapedTextIsShownAsTyped) {
    // The outer tags are real, so the escaped text must stay inert while markup round it is still
    // read.
    for (const std::string typed : {"<b>Boss</b>", "</color>", "<<color=#FF0000>İ😀"})
        EXPECT_EQ(plainText("<b>" + escapeMarkup(typed) + "</b>"), typed);
}

TEST(Utf8, MalformedBytesAreReplacedNotSwallowed) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aç€😀")), "aç€😀");
    // The two bytes begin a character of three. Each becomes its own U+FFFD, and the z that cuts
    // them short is kept.
    EXPECT_EQ(decodeUtf8("\xE2\x82z"), U"\uFFFD\uFFFDz");
    for (const char* bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "a\xC3"})
        EXPECT_FALSE(isValidUtf8(bad));
}

} // namespace spotkick
