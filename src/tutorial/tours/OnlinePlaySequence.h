#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Leads a new player from the main screen into a first match.
class OnlinePlaySequence : public BaseTutorialSequence {
public:
    void createActions() override;
    bool isAvailable() override;
};

} // namespace spotkick::tutorial
