#pragma once

#include "engine/controls/Toggle.h"
#include "engine/scene/Child.h"
#include "foundation/widgets/CustomInput.h"

namespace spotkick::view {

/// Takes an e-mail address and has the verification link sent to it.
class MailLoginPanel : public Component {
public:
    void updateVisual();

private:
    void awake() override;
    void submitLogin();

    Child<Button> loginBtn{this, "loginBtn"};
    Child<CustomInput> emailInput{this, "emailInput"};
    Child<Toggle> consentToggle{this, "consentToggle"};
};

} // namespace spotkick::view
