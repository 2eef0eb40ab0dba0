/*
 * Registers a typed address with the server if it is valid, with a consent toggle that switches
 * the login button on and off.
 */
#include "screens/social/mail/MailLoginPanel.h"

#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(MailLoginPanel);

void MailLoginPanel::awake() {
    loginBtn->onClick.connect(*this, &MailLoginPanel::submitLogin);
    consentToggle->onValueChanged.connect([this](bool consents) { loginBtn->setInteractable(consents); });
}

void MailLoginPanel::updateVisual() {
    // Overwrites what is in the field, so MailPopup avoids this call while the login panel is
    // current.
    emailInput->setText(model::DataProxy::userState().infoState.email);
}

void MailLoginPanel::submitLogin() {
    if (emailInput->isValid(CustomInputType::Email))
        net::backEnd().callRegisterEmail(emailInput->text());
}

} // namespace spotkick::view
