/*
 * Shows the stored address, with markup escaped so that its characters appear as they are.
 */
#include "screens/social/mail/MailCompletePanel.h"

#include "foundation/model/DataProxy.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(MailCompletePanel);

void MailCompletePanel::updateVisual() {
    emailTxt->setText(escapeMarkup(model::DataProxy::userState().infoState.email));
}

} // namespace spotkick::view
