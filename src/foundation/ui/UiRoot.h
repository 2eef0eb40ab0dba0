#pragma once

#include "core/Service.h"
#include "core/Signal.h"
#include "engine/scene/Child.h"
#include "engine/time/Tween.h"

namespace spotkick::view {

class BasePopup;
class BaseScreen;

enum class Currency { Gold, Diamond };

/// The layers that all views live in, from the screen at the back to the notification bar in front.
class UiRoot : public Component, public Service<UiRoot> {
public:
    /// Builds the layers under the stage's root.
    static void create();

    Child<> screenContainer{this, "screenContainer"};
    Child<> popupContainer{this, "popupContainer"};
    Child<> popoverBlackOutImg{this, "popoverBlackOutImg"};
    Child<> popoverContainer{this, "popoverContainer"};
    /// For what covers the popups too, such as the level-up panel and the guided tours.
    Child<> overlayContainer{this, "overlayContainer"};

    Handle<BaseScreen> currentScreen;
    /// The last is on top.
    std::vector<BasePopup*> popups;

    /// The player wanted something and lacks this much for it.
    Signal<Currency, int> onShortfall;
};

/// The little bounce with which screens and popups arrive.
Tween punchIn(Node& node);

} // namespace spotkick::view
