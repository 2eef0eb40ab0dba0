#pragma once

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Child.h"

namespace spotkick::game {

class Player;

/// The boost button, which also times the user's boost: a shade grows over it during one, and draws back afterwards.
class StaminaPanel : public Component {
public:
    Child<Button> boostBtn{this, "boostBtn"};

    void init(Player& user);

private:
    void fixedUpdate() override;
    void advanceGauge();
    void setBoostReady(bool ready);
    void boostBtnHandler();

    Player* player = nullptr;
    Child<Image> boostFillImg{this, "boostFillImg"};
    Child<> boostReadyEffect{this, "boostReadyEffect"};
    bool _boostReady = false;
};

} // namespace spotkick::game
