#pragma once

#include "core/Signal.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace spotkick {

/// Makes its node tappable. It sinks while it is held, and is grey while it is not interactable.
class Button : public Component, public TouchHandler {
public:
    Signal<> onClick;
    /// As the finger comes down and as it lifts, for controls that cannot wait for a tap.
    Signal<> onDown;
    Signal<> onUp;

    bool interactable() const { return reacts; }
    void setInteractable(bool value);
    /// Acts as if it had been tapped.
    void click();

protected:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    void awake() override;

    void onPress(const Touch&) override;
    void onRelease(const Touch&) override;
    void onTap(const Touch&) override;

private:
    void squashTo(float scale);

    bool reacts = true;
    bool sinks = true;
    bool greys = true;
    bool held = false;
    Tween sinking;
};

} // namespace spotkick
