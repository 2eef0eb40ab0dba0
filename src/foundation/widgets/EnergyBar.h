#pragma once

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// The player's energy and the time until the next unit. A tap on it when it is empty offers a refill.
class EnergyBar : public Component {
public:
    void init();

private:
    void start() override { fixedUpdate(); }
    void fixedUpdate() override;

    Child<Image> bar{this, "bar"};
    Child<Button> energyBtn{this, "energyBtn"};
    Child<Text> timerTxt{this, "timerTxt"};
};

} // namespace spotkick::view
