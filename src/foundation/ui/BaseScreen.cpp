/*
 * Swaps the one screen that fills the window and starts what goes with the new one. `createScreen`
 * empties the container and loads the layout, then `show` makes the result current; `openScreen`
 * does both in that order. A language change takes the same path, rebuilding the current screen by
 * its type.
 */
#include "foundation/ui/BaseScreen.h"

#include "core/Log.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/ui/NotifBar.h"
#include "foundation/ui/UiRoot.h"

namespace spotkick::view {

std::string BaseScreen::layoutOf(ScreenType type) {
    return std::string("view/screen/") + enumName(type);
}

Node& BaseScreen::clearContainer(ScreenType next) {
    log::info("BaseScreen createScreen {}", enumName(next));
    Node& container = *UiRoot::instance().screenContainer;
    container.destroyChildren();
    return container;
}

BaseScreen* BaseScreen::currentScreen() {
    return UiRoot::instance().currentScreen.get();
}

bool BaseScreen::isCurrent(ScreenType type) {
    return currentScreen() && currentScreen()->screenType == type;
}

void BaseScreen::updateCurrentScreen() {
    if (const BaseScreen* screen = currentScreen())
        openScreen(screen->screenType);
}

void BaseScreen::showTransitionEffect(std::function<void()> animEndCallback, std::function<void()> animEventCallback) {
    // The callbacks belong to the screen that asked: the wipe plays on if that is replaced meanwhile.
    auto& wipe = loadLayout<SkeletonView>("view/Transition", *UiRoot::instance().overlayContainer);
    BaseScreen* screen = currentScreen();
    // Without a current screen the wipe itself owns the handlers.
    const Owner& asker = screen ? static_cast<Owner&>(*screen) : wipe;
    TrackEntry& entry = wipe.state.setAnimation(0, "transition_one");
    if (animEventCallback)
        entry.onEvent.connect(asker, [call = std::move(animEventCallback)](const std::string&) { call(); });
    entry.onComplete.connect(asker, std::move(animEndCallback));
    // Connected without the asker, so the wipe is destroyed even if that screen has gone.
    entry.onComplete.connect([&wipe] { wipe.node().destroy(); });
}

void BaseScreen::show() {
    AnalyticsManager::ScreenLog(enumName(screenType));
    audio::effects().ButtonClick.play();
    // Compared before `currentScreen` is set below; otherwise the handler would never be
    // connected. Showing the current screen again adds no second one.
    if (currentScreen() != this)
        LocalizationManager::instance().onLocalChanged.connect(*this, &BaseScreen::onLangChanged);
    UiRoot::instance().currentScreen = this;
    punchIn(node());
    NotifBar::instance().hide();
}

void BaseScreen::onLangChanged() {
    // The loading screen is left as it is, not rebuilt in the middle of its work.
    if (screenType != ScreenType::Loading)
        updateCurrentScreen();
}

void openScreen(ScreenType type) {
    BaseScreen::createScreen(type).show();
}

} // namespace spotkick::view
