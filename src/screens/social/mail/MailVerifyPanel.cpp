/*
 * Shows the address that awaits verification and, on the resend button, registers that same
 * address with the back end again.
 */
#include "screens/social/mail/MailVerifyPanel.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(MailVerifyPanel);

void MailVerifyPanel::awake() {
    resendCodeBtn->onClick.connect([] {
        // Read at the tap, so an address changed since the panel woke is the one used.
        net::backEnd().callRegisterEmail(model::DataProxy::userState().infoState.email, [](bool success) {
            if (success)
                showNotice(Translate("SUCCESS"));
        });
    });
}

void MailVerifyPanel::updateVisual() {
    emailTxt->setText(escapeMarkup(model::DataProxy::userState().infoState.email));
}

} // namespace spotkick::view
