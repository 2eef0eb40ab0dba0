#pragma once

/// The popups that the main screen opens by itself. Each opens only while no other popup is open.
namespace spotkick::view::AutomaticPopups {

void dailyRewardControl();
/// These two plan their first showing the first time that they are asked.
void mailReminderControl();
void ratePopupControl();

} // namespace spotkick::view::AutomaticPopups
