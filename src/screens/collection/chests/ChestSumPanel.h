#pragma once

#include "engine/layout/Grid.h"
#include "engine/scene/Child.h"
#include "screens/collection/rewards/RewardCard.h"

namespace spotkick::view {

/// Gathers all the cards of a chest at the end of its show.
class ChestSumPanel : public Component {
public:
    void show(const std::vector<RewardCard*>& panels);

private:
    Child<Grid> grid{this, "cards"};
};

} // namespace spotkick::view
