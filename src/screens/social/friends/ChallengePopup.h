#pragma once

#include "engine/time/Routine.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// Shares the link to a new private room, and then goes there to wait for whoever follows it.
class ChallengePopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    Routine challengeStart();

    Child<CustomButton> shareBtn{this, "shareBtn"};
    Child<Button> backBtn{this, "backBtn"};

    std::string roomName;
    std::string mailContent;
};

} // namespace spotkick::view
