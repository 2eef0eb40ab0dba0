#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/social/profile/TeamStatsPanel.h"

namespace spotkick::view {

/// The record of all the matches that a club's members have played for it.
class ClubStatsPopup : public BasePopup {
public:
    using BasePopup::show;
    void show(const model::TeamStats& stats, PopupOptions options);

private:
    Child<TeamStatsPanel> statsPanel{this, "statsPanel"};
};

} // namespace spotkick::view
