#pragma once

#include "foundation/model/PrizeData.h"
#include "screens/collection/chests/ChestVisual.h"
#include "screens/collection/powerups/PowerupItem.h"

namespace spotkick::view {

/// The foremost reward of a prize, as a picture and an amount, for the rows of lists. Layouts use the RewardPanel
/// piece.
class RewardPanel : public Component {
public:
    /// Null shows nothing.
    void show(const model::PrizeData* prize);
    void show(const model::PrizeData& prize) { show(&prize); }

private:
    void configure(const Attributes& attributes) override;
    void showAmount(const OptionalChild<>& back, PictureRef image, std::string amount, Color color);

    int goldSprType = 0;
    int diamSprType = 0;

    Child<Image> rewardImg{this, "rewardImg"};
    Child<Text> txt{this, "txt"};
    OptionalChild<ChestVisual> chestVisual{this, "chestVisual"};
    OptionalChild<PowerupItem> powerup{this, "powerup"};
    OptionalChild<> diamBack{this, "diamBack"};
    OptionalChild<> goldBack{this, "goldBack"};
    OptionalChild<> fanBack{this, "fanBack"};
    OptionalChild<> powerupBack{this, "powerupBack"};
};

} // namespace spotkick::view
