#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Shows the profile with its statistics, and where the name is changed.
class UserProfileSequence : public BaseTutorialSequence {
public:
    void createActions() override;
    bool isAvailable() override;
};

} // namespace spotkick::tutorial
