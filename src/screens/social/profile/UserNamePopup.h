#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/CustomInput.h"

namespace spotkick::view {

/// Asks for a new team name. The profile card shows it once the server has saved it.
class UserNamePopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    void changeBtnHandler();

    Child<CustomInput> nameInput{this, "nameInput"};
    Child<CustomButton> changeBtn{this, "changeBtn"};
};

} // namespace spotkick::view
