#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Leads from the first level-up to its reward on the level road.
class LevelRewardSequence : public BaseTutorialSequence {
public:
    void createActions() override;

private:
    void showRewardItem();
};

} // namespace spotkick::tutorial
