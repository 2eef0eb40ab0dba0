#pragma once

#include "foundation/model/PrizeData.h"
#include "foundation/widgets/ResourceEffect.h"
#include "match/results/ResultPanel.h"
#include "screens/collection/chests/ChestVisual.h"

namespace spotkick::model {
struct BaseOffer;
}

namespace spotkick::view {

/// After a public match: counts up the fans and gold that the back end will grant, shows the chest once it has been
/// saved, and offers what comes next.
class MatchResultPanel : public ResultPanel {
private:
    void start() override;
    void update(float dt) override;
    void connectButtons();
    /// Whether the back end has settled the match, and so paid what the panel shows.
    bool isSaved() const;
    Routine revealRewards();
    void reportUnsaved();
    /// Gives the seconds that its icons take.
    float countUp(ResourceEffect& effect, Text& text, int amount);
    void offerNextSteps();
    void showWaysOn();
    void chestControl();
    /// Starts the bag's tour once nothing covers the panel: not a popup, another tour or the level-up of this win.
    void offerTour();
    void onBuyComplete(bool success, const model::BaseOffer& offer);
    void addFriendBtnHandler();
    void nextBtnHandler();

    Child<CustomButton> reportBtn{this, "reportBtn"};
    Child<CustomButton> doubleGoldBtn{this, "doubleGoldBtn"};
    Child<CustomButton> playAgainBtn{this, "playAgainBtn"};
    Child<CustomButton> nextBtn{this, "nextBtn"};
    Child<CustomButton> addFriendBtn{this, "addFriendBtn"};
    Child<Text> fanPrizeTxt{this, "fanPrizeTxt"};
    Child<Text> goldTxt{this, "goldTxt"};
    Child<ResourceEffect> fanEffect{this, "fanEffect"};
    Child<ResourceEffect> goldEffect{this, "goldEffect"};
    Child<Button> chestSlot{this, "chestSlot"};
    Child<ChestVisual> chestVisual{this, "chestVisual"};
    Child<> noChest{this, "noChest"};
    Child<> fullSlotPanel{this, "fullSlotPanel"};

    model::PrizeData reward;
    /// The bag of this match is in its slot, and its tour may still be due.
    bool tourOwed = false;
};

} // namespace spotkick::view
