#pragma once

#include "match/powerups/BasePowerup.h"
#include "match/powerups/FakePlayer.h"

namespace spotkick::game {

/// Sends three decoys of the team's player running about the pitch.
class FakePlayersPowerup : public BasePowerup {
public:
    std::array<FakePlayer*, 3> fakePlayers{};

private:
    bool activate() override;
    void deactivate() override;
};

} // namespace spotkick::game
