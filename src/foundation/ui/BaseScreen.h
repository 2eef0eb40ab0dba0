#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Child.h"
#include "foundation/ui/ScreenType.h"

namespace spotkick::view {

/// The view that fills the window behind any popups. There is one at a time.
class BaseScreen : public Component {
public:
    ScreenType screenType{};

    /// Destroys the current screen and builds another, which the caller shows at once.
    template <class Screen = BaseScreen>
    static Screen& createScreen(ScreenType type) {
        Screen& screen = loadLayout<Screen>(layoutOf(type), clearContainer(type));
        screen.screenType = type;
        return screen;
    }

    /// None between `createScreen` and `show`.
    static BaseScreen* currentScreen();
    static bool isCurrent(ScreenType type);
    /// Rebuilds the current screen from its layout.
    static void updateCurrentScreen();
    /// Plays the wipe. Its event falls while it covers the window: the moment to swap what lies below.
    static void showTransitionEffect(std::function<void()> animEndCallback, std::function<void()> animEventCallback);

    /// An override calls this first.
    virtual void show();
    /// Banners come down from the top of the window instead of up from the bottom, where this screen has buttons.
    virtual bool takesBannersAtTop() const { return false; }

protected:
    virtual void onLangChanged();

private:
    static std::string layoutOf(ScreenType type);
    static Node& clearContainer(ScreenType next);
};

/// Creates and shows a screen that needs no arguments.
void openScreen(ScreenType type);

} // namespace spotkick::view
