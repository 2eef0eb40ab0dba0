#pragma once

#include "engine/controls/Button.h"
#include "foundation/ui/BaseScreen.h"

namespace spotkick::view {

/// The way to the goals that come round again: the trophies, the daily mission and the calendar of rewards.
class EventsScreen : public BaseScreen {
private:
    void start() override;
    void updateVisual();
    static void calendarBtnHandler();

    Child<Button> backBtn{this, "backBtn"};
    Child<Button> trophyBtn{this, "trophyBtn"};
    Child<Button> dailyBtn{this, "dailyBtn"};
    Child<Button> calendarBtn{this, "calendarBtn"};
    Child<> trophyNotif{this, "trophyNotif"};
    Child<> dailyNotif{this, "dailyNotif"};
    Child<> calendarNotif{this, "calendarNotif"};
    Child<> calendarLock{this, "calendarBtn/lockImg"};
};

} // namespace spotkick::view
