#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// The player's gold and diamonds, kept up to date. Layouts use the Balances piece.
class Balances : public Component {
    void awake() override;
    void updateVisual();

    Child<Text> goldTxt{this, "goldTxt"};
    Child<Text> diamondTxt{this, "diamondTxt"};
};

} // namespace spotkick::view
