/*
 * Adds a lasting state to a button: a click asks for a new state, and setOn() shows it, clears the
 * other toggles of the group and then raises the signal.
 */
#include "engine/controls/Toggle.h"

#include "engine/layout/Attributes.h"

namespace spotkick {

SPOTKICK_COMPONENT(Toggle);
SPOTKICK_COMPONENT(ToggleGroup);

void Toggle::configure(const Attributes& attributes) {
    Button::configure(attributes);
    attributes.read("on", on);
    whenOn = attributes.words("whenOn");
    whenOff = attributes.words("whenOff");
}

void Toggle::copyState(const Component& original) {
    Button::copyState(original);
    on = static_cast<const Toggle&>(original).on;
}

void Toggle::awake() {
    Button::awake();
    showState();
    // Inside a group a tap asks for "on" every time, so tapping the one that is on changes
    // nothing.
    onClick.connect([this] { setOn(!on || node().getInParents<ToggleGroup>()); });
}

void Toggle::setOn(bool value) {
    if (std::exchange(on, value) == value)
        return;
    showState();
    // The others are switched off with on already false in them, so they do not search the group
    // in turn. Their signals come before this one's.
    if (const ToggleGroup* group = node().getInParents<ToggleGroup>(); group && on)
        for (Toggle* other : group->node().getAll<Toggle>())
            if (other != this)
                other->setOn(false);
    onValueChanged.emit(on);
}

void Toggle::showState() const {
    for (const auto& [names, shown] : {std::pair(&whenOn, on), std::pair(&whenOff, !on)})
        for (const std::string& name : *names)
            if (Node* child = node().find(name))
                child->setActive(shown);
}

} // namespace spotkick
