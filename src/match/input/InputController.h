#pragma once

#include "engine/controls/Button.h"
#include "match/input/Joystick.h"
#include "match/input/StaminaPanel.h"

namespace spotkick::game {

class Match;

/// Turns the joystick into the user's movement, and the kick button into a shot or a slide.
class InputController : public Component {
public:
    /// The screen's diagonal in inches from which the joystick has its plain size.
    static constexpr float DEFAULT_DIAGONAL = 5.99f;

    Child<Joystick> joystick{this, "joystick"};
    Child<Button> kickBtn{this, "kickBtn"};
    Child<StaminaPanel> staminaPanel{this, "staminaPanel"};
    Player* selectedPlayer = nullptr;

    void init(Match& owner);
    void kickBtnDown();
    void changePlayer();
    void setSelectedPlayer(Player& newPlayer) { selectedPlayer = &newPlayer; }

private:
    void update(float dt) override;
    void fitJoystickToScreen();
    void ballOwnerChanged(Player* newOwner);
    void driftView() const;
    void sendTarget() const;
    void shoot() const;

    Match* match = nullptr;
};

} // namespace spotkick::game
