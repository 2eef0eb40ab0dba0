#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Has the player take a power-up out of its slot and put one in.
class PowerupSequence : public BaseTutorialSequence {
public:
    void createActions() override;
    bool isAvailable() override;

private:
    void showAddBtn();
    /// The select button of the first power-up that can be chosen, or null.
    static Node* getPowerupItem();
};

} // namespace spotkick::tutorial
