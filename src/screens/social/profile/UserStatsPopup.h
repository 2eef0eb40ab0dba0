#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/social/profile/TeamStatsPanel.h"

namespace spotkick::view {

/// The player's own record, on its own.
class UserStatsPopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    Child<TeamStatsPanel> statPanel{this, "statPanel"};
};

} // namespace spotkick::view
