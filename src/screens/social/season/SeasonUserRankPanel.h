#pragma once

#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// The player's place on the season's board, or a word on how to get onto it.
class SeasonUserRankPanel : public Component {
public:
    void init();
    void updateVisual();

private:
    void fixedUpdate() override;

    Child<Text> seasonNameTxt{this, "seasonNameTxt"};
    Child<Text> remainTimeTxt{this, "remainTimeTxt"};
    Child<Text> rankTxt{this, "rankTxt"};
    Child<Text> pointsTxt{this, "pointsTxt"};
    Child<Text> lastChampionTxt{this, "lastChampionTxt"};
    Child<Image> arrow{this, "arrow"};
    Child<> waitingPanel{this, "waitingPanel"};
    Child<> seasonPanel{this, "seasonPanel"};
    Child<CustomButton> rankingBtn{this, "rankingBtn"};
};

} // namespace spotkick::view
