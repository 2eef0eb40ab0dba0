/*
 * Leads the player through tying an address to the account with three panels, one of them active
 * at a time. The stored address and its verified flag decide which, at the end of show and after
 * each saved game state, while the buttons for changing the address go to the login panel
 * directly.
 */
#include "screens/social/mail/MailPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"

namespace spotkick::view {

using model::DataProxy;

namespace {

// Sets up the account so that updateVisual arrives at the wanted panel; Verify needs an address
// and no verified flag.
void openWithAddress(MailPopup::MailState state) {
    model::UserInfoState& account = DataProxy::userState().infoState;
    account.email = state == MailPopup::MailState::Login ? "" : "keeper@example.com";
    account.emailVerified = state == MailPopup::MailState::Success;
    openPopup(PopupType::Mail);
}

const Scene loginScene{"Mail", [] { openWithAddress(MailPopup::MailState::Login); }};
const Scene verifyScene{"MailVerify", [] { openWithAddress(MailPopup::MailState::Verify); }};
const Scene successScene{"MailComplete", [] { openWithAddress(MailPopup::MailState::Success); }};

} // namespace

SPOTKICK_COMPONENT(MailPopup);

void MailPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    for (Button* button : {leaveBtn.get(), completePnl->okayBtn.get()})
        button->onClick.connect([this] { remove(); });
    for (Button* button : {verificationPnl->changeMailBtn.get(), completePnl->changeMailBtn.get()})
        button->onClick.connect([this] { showMailState(MailState::Login); });
    DataProxy::instance().onGameStateSaved.connect(*this, &MailPopup::updateVisual);
    updateVisual();
}

void MailPopup::updateVisual() {
    const model::UserInfoState& account = DataProxy::userState().infoState;
    // Without an address the verified flag is not looked at.
    showMailState(account.email.empty()   ? MailState::Login
                  : account.emailVerified ? MailState::Success
                                          : MailState::Verify);
}

void MailPopup::showMailState(MailState state) {
    // A save must not wipe out what the player is typing.
    if (currentState != MailState::Login)
        loginPnl->updateVisual();
    verificationPnl->updateVisual();
    completePnl->updateVisual();

    // Set only after the check above, which needs the previous state: going from Verify to Login
    // refills the field, while Login to Login leaves it alone.
    currentState = state;
    loginPnl->setActive(state == MailState::Login);
    verificationPnl->setActive(state == MailState::Verify);
    completePnl->setActive(state == MailState::Success);
}

} // namespace spotkick::view
