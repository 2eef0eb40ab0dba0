#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Shows how to challenge a friend by a link. It is not among the registered tours.
class ChallengeSequence : public BaseTutorialSequence {
public:
    void createActions() override;
    bool isAvailable() override;

private:
    /// Not one of its steps.
    void showShareBtn();
};

} // namespace spotkick::tutorial
