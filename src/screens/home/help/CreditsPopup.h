#pragma once

#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Says who made the game.
class CreditsPopup : public BasePopup {
public:
    /// It has no type to be opened by.
    static void open();
    void show(PopupOptions options) override;
};

} // namespace spotkick::view
