#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/model/Division.h"

namespace spotkick::view {

/// The player's points on a bar of three stretches: to staying on, to promotion and to the title.
class DivisionProgressBar : public Component {
public:
    float barFillDelay = 0;
    bool isSoundEffectsOn = true;

    void show(const model::Division& division);
    /// How much of the bar the points fill, in layout units.
    static float filledWidth(const model::Division& division);

private:
    void configure(const Attributes& attributes) override;

    Child<> barMask{this, "barMask"};
    Child<> userPointsTrans{this, "userPointsTrans"};
    Child<Text> userPointsTxt{this, "userPointsTxt"};
    Child<Image> staysOnRewardImg{this, "staysOn/rewardImg"};
    Child<Image> promoteRewardImg{this, "promote/rewardImg"};
    Child<Image> champRewardImg{this, "champ/rewardImg"};
    Child<Text> staysOnPointsTxt{this, "staysOn/pointsTxt"};
    Child<Text> promotePointsTxt{this, "promote/pointsTxt"};
    Child<Text> champPointsTxt{this, "champ/pointsTxt"};
};

} // namespace spotkick::view
