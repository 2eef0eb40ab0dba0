#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Shows the team screen, and has the player upgrade an avatar and choose it.
class AvatarUpgradeSequence : public BaseTutorialSequence {
public:
    void createActions() override;
    bool isAvailable() override;

private:
    /// Scrolls the card of an avatar into view, redrawn.
    static Locator findListItem(int id);
    void showSelectBtn();

    /// Both are chosen by `isAvailable`.
    int avatarId = 0;
    int lockedAvatarId = 0;
};

} // namespace spotkick::tutorial
