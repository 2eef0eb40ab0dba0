#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// Invites the player to link an e-mail address, or to verify the one given, for a reward.
class MailReminderPopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    Child<CustomButton> continueBtn{this, "continueBtn"};
    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> descTxt{this, "descTxt"};
    Child<Text> diamRewardTxt{this, "diamRewardTxt"};
};

} // namespace spotkick::view
