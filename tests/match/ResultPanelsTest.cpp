/*
 * Shows a notice over the kick-off and the result scenes, in two window shapes, and checks that it
 * covers no visible button.
 */
#include "engine/controls/Button.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/NotifBar.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {
namespace {

using namespace view;

class MatchBanners : public SceneTest {};

TEST_F(MatchBanners, CoverNoButtonOfTheHudNorOfAResultPanel) {
    for (const Vec2 window : {kDesignSize, Vec2{1024, 768}})
        for (const char* scene : {"MatchKickOff", "ResultLoss", "ResultWin", "ResultDuel", "ResultTutorial"}) {
            SCOPED_TRACE(fmt::format("{} at {}", scene, window.x));
            open(scene, "turkish", window);
            showNotice(Translate("REMATCH_REQUEST_SENT", "Uçan Kaleci"));
            // The banner is measured a second after it was requested.
            wait(1);
            const Rect banner = find("notifBar")->globalRect();
            // Must come first: a banner outside the screen would overlap nothing and pass the
            // check on the buttons.
            ASSERT_TRUE(banner.intersection(stage().root().rect()) == banner) << "in view";
            for (const Button* button : BaseScreen::currentScreen()->node().getAll<Button>()) {
                const Node& shown = button->node();
                // Hidden buttons are left out, as nobody can press them.
                EXPECT_TRUE(!shown.activeInHierarchy() || shown.globalRect().intersection(banner).empty())
                    << shown.name;
            }
        }
}

} // namespace
} // namespace spotkick::test
