/*
 * Checks how texts are filled, translated, shortened and sorted for the language in use. A test
 * creates a LocalizationManager or GameLanguages object, and the free functions then follow its
 * table and culture without being handed it. After a switch of language the next call already
 * gives the new result.
 */
#include "foundation/text/TextFormat.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "tests/support/GameLanguages.h"
#include "tests/support/LoggedErrors.h"

#include <gtest/gtest.h>

namespace spotkick {

namespace {

TEST(Translate, FillsPlaceholdersAndShowsWhatItCannotFillAsItIs) {
    LocalizationManager languages;
    languages.parseJSON(R"({"SCORE": "{1} {{{0:D2}}}", "BROKEN": "{0} {", "NUMBER": 4})");
    const LoggedErrors errors;

    // Doubled braces stand for single ones, 7 is padded to 07, and the {0} that comes in as an
    // argument is not filled again.
    EXPECT_EQ(Translate("SCORE", 7, "{0}"), "{0} {07}");
    EXPECT_EQ(Translate("SCORE"), "{1} {{{0:D2}}}");
    EXPECT_EQ(Translate("NUMBER"), "");
    EXPECT_EQ(TranslateIfKey("Kiko"), "Kiko");
    EXPECT_TRUE(errors.lines.empty());

    // From here each call fails in its own way and logs one line: an argument missing, a brace
    // left open, an unknown key.
    EXPECT_EQ(Translate("SCORE", 7), "{1} {{{0:D2}}}");
    EXPECT_EQ(Translate("BROKEN", 7), "{0} {");
    EXPECT_EQ(Translate("MISSING", 7), "MISSING");
    EXPECT_EQ(errors.lines.size(), 3u);
}

TEST(LocalizationManager, SwitchesTableAndCultureTogether) {
    GameLanguages languages;
    int changes = 0;
    languages.onLocalChanged.connect([&] { ++changes; });

    languages.changeLocalBySystemLang("Turkish");
    EXPECT_EQ(Translate("GOLD"), "Altın");
    EXPECT_EQ(ToUpper("iyi"), "İYİ");
    // Keys must not follow the culture: Turkish upper case would turn the i into İ.
    EXPECT_EQ(ToKey("FireShoot"), "FIRESHOOT");
    EXPECT_EQ(ToMonthName(ConvertFromUnixTimestamp(0)), "Ocak");
    EXPECT_TRUE(sortsBefore("çay", "Deniz"));

    // An unknown title changes nothing; an unknown system language falls back to English.
    languages.changeLocalByTitle("Deutsch");
    EXPECT_EQ(changes, 1);
    languages.changeLocalBySystemLang("German");
    EXPECT_EQ(languages.currentLocal().name, "english");
}

TEST(TextFormat, AmountsShortenAndFollowTheCulture) {
    // From 10,000 on an amount is shortened to at most two decimals and four digits: 12,345 gives
    // 12.35K, 123,456 gives 123.5K. The sign is dropped.
    const struct {
        const char* culture;
        long long amount;
        const char* text;
    } cases[] = {
        {"en-US", 9999, "9,999"},    {"es-ES", 9999, "9.999"},    {"tr-TR", 9999, "9.999"},
        {"pt-BR", 12345, "12,35K"},  {"en-US", 10000, "10K"},     {"en-US", -15000, "15K"},
        {"en-US", 123456, "123.5K"}, {"en-US", 1234567, "1.23M"}, {"en-US", 250'000'000, "250M"},
        {"en-US", 0, "0"},
    };
    GameLanguages languages;
    for (const auto& [culture, amount, text] : cases) {
        languages.changeLocalByCultureCode(culture);
        EXPECT_EQ(ToFormatedDigit(amount), text);
    }
}

TEST(TextFormat, NamesAreCutAndTurnedByCharacter) {
    EXPECT_EQ(ToShortPersonName("Ayşe Çelik"), "Ayşe Ç. ");
    EXPECT_EQ(ToShortPersonName("Ayşe"), "Ayşe");
    EXPECT_EQ(ReverseString("Ayşe"), "eşyA");
}

TEST(TimeFormat, CountdownsShowTheirTwoLargestUnits) {
    // Zero units are left out, so 120 s is 2m, and less than a minute counts as ending, past times
    // too.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {90061, "1d 1h"}, {3725, "1h 2m"}, {125, "2m 5s"}, {120, "2m"}, {59, "ENDS SOON"}, {-5, "ENDS SOON"},
    };
    const GameLanguages languages;
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToTimeRemainStandard(seconds), text);
}

} // namespace

} // namespace spotkick
