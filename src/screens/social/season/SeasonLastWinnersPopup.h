#pragma once

#include "engine/text/Text.h"
#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Names the player and the club that won the last season's boards.
class SeasonLastWinnersPopup : public BasePopup {
private:
    void start() override;

    Child<Text> userChampionTxt{this, "userChampionTxt"};
    Child<Text> clubChampionTxt{this, "clubChampionTxt"};
};

} // namespace spotkick::view
