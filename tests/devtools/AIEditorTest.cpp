/*
 * Drives the bot editor by touch and keyboard during a match, then checks the import and export of
 * its level table without the screen. Settings are compared as exported text, so any exported
 * value that differs is noticed.
 */
#include "devtools/editor/BotTable.h"
#include "foundation/config/Config.h"
#include "tests/match/MatchTest.h"

namespace spotkick::test {
namespace {

using devtools::exportAllLevels;
using devtools::exportLevel;
using devtools::importAllLevels;
using game::BotTeamFactory::getAISettings;

using AIEditor = MatchTest;

TEST_F(AIEditor, IsOutOfReachWithoutTestModeAndSoIsTheConsole) {
    kickOff();
    EXPECT_FALSE(isShown("aiEditorBtn"));
    EXPECT_FALSE(isShown("Console"));
}

TEST_F(AIEditor, PausesTheMatchAndChangesTheBotAtOnce) {
    // Set before the match starts; the test above shows that without it the button is not there.
    Config::instance().testMode = true;
    kickOff();
    tap("aiEditorBtn");
    wait(0.1f);
    const float pausedAt = match().remainingTime;
    const std::string untuned = exportLevel(match().getMyRival().aiSettings());

    const Vec2 slider = waitFor("list").find("valueSlider")->globalRect().centre();
    drag(slider, slider + Vec2{300, 0});
    wait(2);
    // Exactly equal, since two seconds of waiting must not move a paused clock at all.
    EXPECT_EQ(match().remainingTime, pausedAt);
    EXPECT_NE(exportLevel(match().getMyRival().aiSettings()), untuned);

    tap("aiLevelInput");
    press(Key::D); // It steers in play, and must not take the caret away here.
    // The caret goes behind the level, so that Backspace removes its last character and the 5
    // takes that place.
    press(Key::End);
    press(Key::Backspace);
    type("5");
    tap("changeLevelBtn");
    EXPECT_EQ(match().getMyRival().AILevel(), 5);

    tap("AIEditor/closeBtn");
    wait(2);
    EXPECT_LT(match().remainingTime, pausedAt);
}

TEST_F(AIEditor, ABadImportChangesNothingAndAMissingLevelTakesTheNearest) {
    const std::string before = exportAllLevels();
    const std::string hardest = exportLevel(getAISettings(5));
    // The last three hold sound settings in the wrong place: without a level round them, under a
    // key that is no number, and under a level that is refused.
    for (const std::string& bad : std::vector<std::string>{"", "{", "[]", "{}", R"({"1": 3})", hardest,
                                                           R"({"x":)" + hardest + "}", R"({"9":)" + hardest + "}"}) {
        EXPECT_FALSE(importAllLevels(bad)) << bad;
        EXPECT_EQ(exportAllLevels(), before) << bad;
    }

    const std::string easiest = exportLevel(getAISettings(1));
    // Only levels 1 and 5 are given, so 2 falls to 1 and 4 falls to 5. Level 3 is equally near to
    // both and is not checked.
    ASSERT_TRUE(importAllLevels(R"({"1":)" + easiest + R"(, "5":)" + hardest + "}"));
    EXPECT_EQ(exportLevel(getAISettings(2)), easiest);
    EXPECT_EQ(exportLevel(getAISettings(4)), hardest);

    // Puts the table back, and shows that an export can be read in again without loss.
    ASSERT_TRUE(importAllLevels(before));
    EXPECT_EQ(exportAllLevels(), before);
}

} // namespace
} // namespace spotkick::test
