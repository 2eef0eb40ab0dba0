#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// Shares the link by which others ask to become the player's friend.
class InvitePopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    Child<CustomButton> inviteBtn{this, "inviteBtn"};
    Child<Button> backBtn{this, "backBtn"};
};

} // namespace spotkick::view
