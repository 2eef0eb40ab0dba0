#pragma once

#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Blocks the window while a request runs.
class WaitPopup : public BasePopup {
public:
    void show(PopupOptions = {}) override { BasePopup::show({}); }
};

} // namespace spotkick::view
