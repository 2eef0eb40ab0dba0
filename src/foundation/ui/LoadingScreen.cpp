/*
 * Registers the loading screen and a scene that opens it, and on show writes the configured
 * version and build number into its text.
 */
#include "foundation/ui/LoadingScreen.h"

#include "engine/scene/Scene.h"
#include "foundation/config/Config.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(LoadingScreen);
static const Scene scene{"Loading", [] { openScreen(ScreenType::Loading); }};

void LoadingScreen::show() {
    BaseScreen::show();
    const Config& config = Config::instance();
    infoTxt->setText("v: " + config.GameVersion + "\n b: " + std::to_string(config.GameBuild));
}

} // namespace spotkick::view
