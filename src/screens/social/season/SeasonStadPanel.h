#pragma once

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// The chosen stadium and its bonuses; a tap offers the others.
class SeasonStadPanel : public Component {
public:
    void init();
    void updateVisual();

private:
    Child<Image> stadImg{this, "stadImg"};
    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> fanBonusTxt{this, "fanBonusTxt"};
    Child<Text> goldsBonusTxt{this, "goldsBonusTxt"};
    Child<Button> stadBtn{this, "stadBtn"};
};

} // namespace spotkick::view
