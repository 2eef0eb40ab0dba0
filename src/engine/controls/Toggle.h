#pragma once

#include "engine/controls/Button.h"

namespace spotkick {

/// A button that is on or off. The layout names the children to show in each state, as `whenOn` and `whenOff`.
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return on; }
    /// Raises onValueChanged if that is a change.
    void setOn(bool value);

protected:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    void awake() override;

private:
    void showState() const;

    bool on = false;
    std::vector<std::string> whenOn;
    std::vector<std::string> whenOff;
};

/// Of the toggles below this node one is on at a time, and a tap cannot switch it off.
class ToggleGroup : public Component {};

} // namespace spotkick
