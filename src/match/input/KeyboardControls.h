#pragma once

#include "engine/input/Key.h"
#include "match/input/Joystick.h"

#include <bitset>

namespace spotkick::game {

/// Lets keys work the on-screen controls as further fingers, and shows which key does what while they are in use.
class KeyboardControls : public Component {
private:
    void awake() override;
    void update(float dt) override;
    void onDisable() override { releaseStick(); }
    void onKey(Key key);
    void steer(float dt);
    void releaseStick();
    void showHints(bool show);

    Child<Joystick> joystick{this, "joystick"};
    /// Where the steering finger is, from the middle of the stick; none while no direction key is down.
    std::optional<Vec2> stickOffset;
    /// The keys that have been acted on and not let go since.
    std::bitset<static_cast<size_t>(Key::Count)> held;
    bool hintsShown = false;
};

} // namespace spotkick::game
