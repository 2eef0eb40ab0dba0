#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// Counts the player's fans up by those that have just been won, within the level that the player had.
class LevelPanel : public Component {
public:
    void show(int newFans);

private:
    void updateVisual(int currFans);

    Child<Text> fanTxt{this, "fanTxt"};
    Child<Text> levelTxt{this, "levelTxt"};
    Child<Text> totalFanTxt{this, "totalFanTxt"};
    Child<Image> fanBarImg{this, "bar"};
    int currLevel = 0;
};

} // namespace spotkick::view
