#pragma once

#include "engine/controls/Button.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// Waits for the player to follow the link, and can have it sent again.
class MailVerifyPanel : public Component {
public:
    void updateVisual();

    Child<Button> changeMailBtn{this, "changeMailBtn"};

private:
    void awake() override;

    Child<Button> resendCodeBtn{this, "resendCodeBtn"};
    Child<Text> emailTxt{this, "emailTxt"};
};

} // namespace spotkick::view
