#pragma once

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// Celebrates a new level above everything else, and leads to its reward. It is built anew each time, and so is in the
/// language of the moment.
class LevelupPanel : public Component {
public:
    /// Takes the place of one that is still showing.
    static void open(int newLevel);
    /// Null while none is showing.
    static LevelupPanel* showing();

    Child<Button> rewardBtn{this, "rewardBtn"};

private:
    void show(int newLevel);
    void appear();
    void coverScreen();
    void onDestroy() override;
    void updateVisual(int newLevel);

    Child<Text> levelTxt{this, "levelTxt"};
    Child<Text> unlockTxt{this, "unlockTxt"};
    Child<> unlockPanel{this, "unlockPanel"};
    Child<> levelStar{this, "levelStar"};
    Child<> confetti{this, "confetti"};
    Child<> buttons{this, "buttons"};
    Child<Image> energyBar{this, "energyBar/bar"};
    Child<Button> skipBtn{this, "skipBtn"};
    Child<Button> continueBtn{this, "continueBtn"};
    /// Not drawn while the panel hides it anyway.
    Handle<Node> coveredScreen;
};

} // namespace spotkick::view
