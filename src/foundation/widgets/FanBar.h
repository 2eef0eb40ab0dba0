#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::model {
struct TeamInfoData;
}

namespace spotkick::view {

/// A team's level and its fans on the way to the next.
class FanBar : public Component {
public:
    enum class Updates { Never, OnStateSaved };

    /// Only the player's own card can follow the saved state.
    void init(const model::TeamInfoData& teamInfo, Updates updates);
    void updateVisual(const model::TeamInfoData& teamInfo);

    Child<Image> bar{this, "bar"};
    Child<Text> levelTxt{this, "levelTxt"};
    OptionalChild<Text> fanTxt{this, "fanTxt"};
    OptionalChild<Text> totalLevelFanTxt{this, "totalLevelFanTxt"};
};

} // namespace spotkick::view
