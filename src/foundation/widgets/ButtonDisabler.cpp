/*
 * Turns off the button on its node and turns it on again after the given seconds; without a button
 * it does nothing.
 */
#include "foundation/widgets/ButtonDisabler.h"

#include "engine/controls/Button.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ButtonDisabler);

void ButtonDisabler::start(float time) {
    Button* button = node().get<Button>();
    if (!button || !node().activeInHierarchy())
        return;
    button->setInteractable(false);
    after(time, [button] { button->setInteractable(true); });
}

} // namespace spotkick::view
