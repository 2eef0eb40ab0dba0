/*
 * Checks that the language tables agree with the English one: the same keys, a text for each, and
 * the same arguments in it. placeholdersOf() reduces a text to the set of arguments it uses, so
 * translations may order or repeat them differently. A last test compares two texts within each
 * table.
 */
#include "core/JsonRecord.h"
#include "foundation/text/LocalizationData.h"
#include "foundation/text/Placeholders.h"

#include <gtest/gtest.h>

#include <set>

namespace spotkick {

namespace {

/// The arguments that a text uses, or none when its braces are broken.
std::optional<std::set<char>> placeholdersOf(const std::string& text) {
    // Each argument is filled with a control character of its own, so the characters found in the
    // result tell which were used: "{1} of {0}" gives the second and the first mark.
    const std::vector<std::string> marks{"\1", "\2", "\3", "\4", "\5", "\6"};
    const auto filled = fillPlaceholders(text, marks);
    if (!filled)
        return std::nullopt;
    std::set<char> used;
    std::ranges::copy_if(*filled, std::inserter(used, used.end()), [](char c) { return c >= '\1' && c <= '\6'; });
    return used;
}

TEST(LanguageTables, AgreeInKeysAndPlaceholders) {
    LangBundle bundle = readLangBundle();
    ASSERT_EQ(bundle.size(), gameLanguages().size());
    const Json english = parseJson(bundle["english"]);
    ASSERT_TRUE(english.is_object());

    for (const auto& [language, text] : bundle) {
        const Json table = parseJson(text);
        for (const auto& entry : table.items())
            EXPECT_TRUE(english.contains(entry.key())) << entry.key() << " is in " << language << " only";
        for (const auto& entry : english.items()) {
            const std::string translation = fromJson<std::string>(jsonMember(table, entry.key()));
            EXPECT_NE(translation, "") << entry.key() << " has no text in " << language;
            // Needed beside the comparison below, where two broken texts would both give nothing
            // and count as equal.
            EXPECT_TRUE(placeholdersOf(translation)) << entry.key() << " in " << language;
            EXPECT_EQ(placeholdersOf(translation), placeholdersOf(entry.value())) << entry.key() << " in " << language;
        }
    }
}

TEST(LanguageTables, ACountdownThatRunsOutDoesNotReadAsAGoalNearlyReached) {
    for (const auto& [language, text] : readLangBundle()) {
        const Json table = parseJson(text);
        EXPECT_NE(fromJson<std::string>(jsonMember(table, "FINISHES_SOON")),
                  fromJson<std::string>(jsonMember(table, "NEED_MORE")))
            << language;
    }
}

} // namespace

} // namespace spotkick
