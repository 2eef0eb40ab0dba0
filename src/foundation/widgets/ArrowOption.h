#pragma once

#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// Picks one of a few titles with a button on either side, wrapping round at both ends.
class ArrowOption : public Component {
public:
    struct Option {
        std::string title;
        int value = 0;
    };

    void show(std::vector<Option> choices, int defaultSelectedIndex);
    void select(int index);
    int value() const { return options.at(_selectedIndex).value; }
    const std::string& title() const { return options.at(_selectedIndex).title; }

private:
    void awake() override;

    Child<Text> txt{this, "titleTxt"};
    Child<CustomButton> leftBtn{this, "leftBtn"};
    Child<CustomButton> rightBtn{this, "rightBtn"};
    std::vector<Option> options;
    int _selectedIndex = 0;
};

} // namespace spotkick::view
