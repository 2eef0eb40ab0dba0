#pragma once

#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Asks for a rating, and sends a pleased player to the store and any other to the feedback survey.
class RatePopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    enum class ClosedBy { Ok, Close };

    void onStarSelected(int index);
    void closePopup(ClosedBy button);

    Child<Button> okBtn{this, "okBtn"};
    Child<> stars{this, "stars"};
    /// How many stars are lit.
    int selectedStar = -1;
};

} // namespace spotkick::view
