#pragma once

#include "engine/text/Text.h"
#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Asks a user who has scored whether to leave, and says how many fans that gives up.
class LeaveMatchPopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    void leaveBtnHandler();

    Child<Text> descTxt{this, "descTxt"};
    Child<Text> fanTxt{this, "fanTxt"};
    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<Button> noBtn{this, "noBtn"};
};

} // namespace spotkick::view
