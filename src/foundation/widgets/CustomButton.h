#pragma once

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "foundation/widgets/TextLocalizer.h"

namespace spotkick::model {
struct RequirementData;
}

namespace spotkick::view {

/// The game's button: a label and an icon, with room for a cost or a price. Layouts use the Button piece.
class CustomButton : public Button {
public:
    /// Shows each currency that the price asks for, and hides the other.
    void showCost(const model::RequirementData& price);
    /// Shows a price in money in place of the label, beside the price before a discount in percent.
    void showPriceCost(float price, int discount, std::string_view currencyCode);
    void setInteractive(bool interactive);
    void disableForSecs(float seconds);
    void translate(std::string key, std::vector<std::string> args = {});

    Child<Text> txt{this, "txt"};
    OptionalChild<Image> iconImg{this, "iconImg"};
    OptionalChild<Text> iconTxt{this, "iconTxt"};
    OptionalChild<> goldPanel{this, "goldPanel"};
    OptionalChild<> diamPanel{this, "diamPanel"};
    OptionalChild<> pricePanel{this, "pricePanel"};
    OptionalChild<Image> shineImg{this, "shineImg"};

private:
    void awake() override;
    void layOut() override;

    Child<TextLocalizer> textLocalizer{this, "txt"};
    OptionalChild<Text> goldTxt{this, "goldTxt"};
    OptionalChild<Text> diamTxt{this, "diamTxt"};
    OptionalChild<Text> oldPriceTxt{this, "oldPriceTxt"};
    OptionalChild<Text> newPriceTxt{this, "newPriceTxt"};
    OptionalChild<> face{this, "face"};
    bool _isShineImgActive = false;
};

} // namespace spotkick::view
