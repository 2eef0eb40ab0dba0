#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Takes the first chest from the result panel to its slot, starts its timer and opens it at once.
class ChestOpenSequence : public BaseTutorialSequence {
public:
    void createActions() override;
    bool isAvailable() override;

private:
    void showSlot();
    void showOpenBtn();
};

} // namespace spotkick::tutorial
