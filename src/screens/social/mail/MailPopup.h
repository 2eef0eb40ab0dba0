#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/social/mail/MailCompletePanel.h"
#include "screens/social/mail/MailLoginPanel.h"
#include "screens/social/mail/MailVerifyPanel.h"

namespace spotkick::view {

/// Ties the account to an e-mail address, with one panel for each stage.
class MailPopup : public BasePopup {
public:
    enum class MailState { Login, Verify, Success };

    void show(PopupOptions options) override;
    /// Holds until the player's state is next saved.
    void showMailState(MailState state);

private:
    void updateVisual();

    Child<MailLoginPanel> loginPnl{this, "loginPnl"};
    Child<MailVerifyPanel> verificationPnl{this, "verificationPnl"};
    Child<MailCompletePanel> completePnl{this, "completePnl"};
    Child<Button> leaveBtn{this, "leaveBtn"};

    std::optional<MailState> currentState;
};

} // namespace spotkick::view
