#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/audio/Audio.h"

namespace spotkick::view {

/// One thing that a chest or a prize gave. The kinds' layouts are built on the RewardCard piece.
class RewardCard : public Component {
public:
    /// What is heard when a chest throws this card.
    virtual audio::Audio& revealSound() const;
    void fadeGlow(float to, float seconds) const;

protected:
    void showAmount(int amount) const;

private:
    Child<Text> amountTxt{this, "amountTxt"};
    OptionalChild<> glow{this, "glow"};
};

} // namespace spotkick::view
