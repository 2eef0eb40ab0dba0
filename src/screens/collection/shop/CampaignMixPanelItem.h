#pragma once

#include "engine/text/Text.h"
#include "foundation/model/ChestModel.h"
#include "screens/collection/chests/ChestVisual.h"

namespace spotkick::view {

/// One kind of chest in a bundle, and how many of it there are.
class CampaignMixPanelItem : public Component {
public:
    void show(const model::ChestModel& model, int amount);

private:
    Child<ChestVisual> chestVis{this, "chestVis"};
    Child<Text> chestAmountTxt{this, "chestAmountTxt"};
};

} // namespace spotkick::view
