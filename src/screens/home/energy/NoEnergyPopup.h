#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// Says when the next energy comes, and offers some at once: for a video, for a price or from a drink.
class NoEnergyPopup : public BasePopup {
public:
    void show(PopupOptions = {}) override;

private:
    static std::string getRemainTime();
    void watchBtnHandler();
    void buyBtnHandler();
    void drinkBtnHandler();

    Child<CustomButton> watchBtn{this, "watchBtn"};
    Child<CustomButton> buyBtn{this, "buyBtn"};
    Child<CustomButton> drinkBtn{this, "drinkBtn"};
    Child<Text> descTxt{this, "descTxt"};
};

} // namespace spotkick::view
