#pragma once

#include "engine/controls/Button.h"
#include "match/results/TeamPanelResult.h"

namespace spotkick::view {

/// After the tutorial match, over the pitch: praise, and the way to the main screen.
class TutorialResultPanel : public Component {
private:
    void start() override;
    static void playBtnHandler();

    Child<TeamPanelResult> myTeamPanel{this, "myTeamPanel"};
    Child<Button> playBtn{this, "playBtn"};
};

} // namespace spotkick::view
