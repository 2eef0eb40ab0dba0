#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Points at the energy drink, the first time that the player runs out with one in hand.
class EnergyDrinkSequence : public BaseTutorialSequence {
public:
    void createActions() override;
};

} // namespace spotkick::tutorial
