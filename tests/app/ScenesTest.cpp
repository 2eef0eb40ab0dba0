/*
 * Opens each registered scene in four pairs of language and window size, looks for untranslated
 * texts, and then checks that a small capture is not blank. A separate test starts the menus and
 * counts log lines to see that services start once.
 */
#include "engine/text/Text.h"
#include "engine/window/Window.h"
#include "foundation/config/UserSettings.h"
#include "foundation/ui/BaseScreen.h"
#include "tests/support/SceneTest.h"

#include <regex>

namespace spotkick::test {

class EveryScene : public SceneTest, public testing::WithParamInterface<const Scene*> {};

/// The shown texts that the player should never read: a key with no translation, or an argument left unfilled.
std::vector<std::string> untranslatedTexts(const Node& root) {
    // The whole text must match: `TUTO_SEQ_SHOP_2` counts as a key, `OK` does not. `[\s\S]*` also
    // crosses line breaks, so a gap such as `{0}` is found anywhere.
    static const std::regex kKeyOrGap{R"([A-Z][A-Z0-9]*(_[A-Z0-9]+)+|[\s\S]*\{\d\}[\s\S]*)"};
    std::vector<std::string> found;
    for (const Text* text : root.getAll<Text>())
        if (text->node().activeInHierarchy() && std::regex_match(text->text(), kKeyOrGap))
            found.push_back(text->text());
    return found;
}

TEST_P(EveryScene, OpensWithoutAnErrorOrAnUntranslatedTextInEachLanguageAndWindowShape) {
    const std::pair<const char*, Vec2> looks[] = {
        {"spanish", {1024, 768}}, {"turkish", {2560, 1080}}, {"portuguese", {1024, 768}}, {"english", {1280, 720}}};
    for (const auto& [language, window] : looks) {
        open(GetParam()->name, language, window);
        // Comparing with an empty list makes a failure print the texts themselves.
        EXPECT_EQ(untranslatedTexts(stage().root()), std::vector<std::string>{}) << language;
    }

    Window small(stage(), {.width = 320, .height = 180, .offscreen = true});
    const Bitmap shot = small.capture();
    // An opaque black picture has three zero bytes in each four-byte pixel: at 320 by 180, 172,800
    // zeros among 230,400 bytes.
    EXPECT_NE(std::ranges::count(shot.bytes, 0), std::ssize(shot.bytes) / 4 * 3) << "nothing was drawn";
}

class MenusStarter : public SceneTest {};

TEST_F(MenusStarter, StartsEveryServiceOnceAndCountsPlayTimeOnce) {
    struct StartLines : Owner {
        int shop = 0;
        int adverts = 0;
    } started;
    log::onLine().connect(started, [&started](log::Level, std::string_view line) {
        // Each comparison adds 0 or 1, so a service that starts twice gives 2 and fails.
        started.shop += line.find("ShopManager init") != std::string_view::npos;
        started.adverts += line.find("AdManager MobileAds Initialized") != std::string_view::npos;
    });
    open("UIStarter");
    // Long enough for the counts at 10 and 70 seconds, and too short for the one at 130.
    wait(75);
    EXPECT_EQ(started.shop, 1);
    EXPECT_EQ(started.adverts, 1);
    // Play time is counted ten seconds in, and then every minute.
    EXPECT_EQ(UserSettings::instance().totalGameTime(), 2);
    EXPECT_EQ(view::BaseScreen::currentScreen()->screenType, view::ScreenType::Main);
}

// The scene's name becomes part of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(Scene::all()),
                         [](const auto& info) { return info.param->name; });

} // namespace spotkick::test
