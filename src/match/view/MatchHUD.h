/*
 * Declares the overlay's widgets, each bound to a child node by its path, and the calls that keep
 * them up to date. Widgets that outside code works with directly, such as the power-up panel and
 * the input controller, are public, while the clock, names and closing panels change only through
 * the methods.
 */
#pragma once

#include "engine/text/Text.h"
#include "foundation/model/MatchState.h"
#include "match/input/InputController.h"
#include "match/view/PowerupPanel.h"
#include "match/view/ReadyCounterPanel.h"
#include "match/view/TalkBubbleMenu.h"

namespace spotkick::view {

/// All that lies over the pitch: names, score and clock, the controls, the power-ups and the emoji menu.
class MatchHUD : public Component {
public:
    Child<> scoreBoardPanel{this, "scoreBoardPanel"};
    Child<Text> myScoreTxt{this, "scoreBoardPanel/myScoreTxt"};
    Child<Text> rivalScoreTxt{this, "scoreBoardPanel/rivalScoreTxt"};
    Child<game::InputController> inputController{this, "inputController"};
    Child<PowerupPanel> powerupPanel{this, "powerupPanel"};
    Child<> rivalPowerupPanel{this, "rivalPowerupPanel"};
    Child<> powerupOverlay{this, "powerupOverlay"};
    Child<TalkBubbleMenu> talkBubbleMenu{this, "talkBubbleMenu"};
    /// Shown in test mode alone.
    Child<Button> aiEditorBtn{this, "aiEditorBtn"};

    // Must be called once the component is under a match screen, where it finds the match, and
    // before any other method here.
    void init();
    void onMatchStateChanged(model::MatchStateEnum newState);
    void updateScoreInfo();
    // In a tutorial match the menu stays closed whatever is passed.
    void showTalkBubble(bool show);
    void showExtraTimeEffect();

private:
    void fixedUpdate() override;
    void showGoal();
    void showFinalWhistle();
    void showAILevel();
    void leaveBtnHandler();

    // Not owned, and null until init.
    game::Match* match = nullptr;
    Child<Text> timeTxt{this, "timeTxt"};
    Child<> extraTimeEffect{this, "timeTxt/ExtraTimeEffect"};
    // Its text doubles as the record of the last number that beat in the countdown.
    Child<Text> bigTimeTxt{this, "bigTimeTxt"};
    Child<Text> myNameTxt{this, "myNameTxt"};
    Child<Text> rivalNameTxt{this, "rivalNameTxt"};
    Child<Text> aiLevelTxt{this, "aiLevelTxt"};
    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<ReadyCounterPanel> readyCounterPanel{this, "readyCounterPanel"};
    Child<> finalWhistlePanel{this, "finalWhistlePanel"};
    Child<> matchResultBackImg{this, "matchResultBackImg"};
};

} // namespace spotkick::view
