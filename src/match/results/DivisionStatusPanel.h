#pragma once

#include "foundation/model/BaseOffer.h"
#include "foundation/model/TeamInfoData.h"
#include "foundation/widgets/CustomButton.h"
#include "match/results/DivisionProgressBar.h"

namespace spotkick::view {

/// The player's standing in a league of divisions after a match, with a prize to claim or a helping hand to buy.
class DivisionStatusPanel : public Component {
public:
    /// As the back end numbers them.
    enum class Prize { StaysOn, Promotion, Champion };

    model::Division division;

    /// Counts the match that has just ended, and opens the panel.
    void show(model::MatchOutcome outcome);
    void updateVisual();

private:
    struct Look;

    void connectButtons();
    std::optional<Prize> claimablePrize() const;
    void showClaimable(Prize prize);
    void showEnd();
    void showLook(const std::string& keyStart, const Look& look);
    void bribeControl();
    void playParticleEffect();
    void claimDivisionReward(Prize prize);
    bool& isRewarded(Prize prize);
    void onBuyComplete(bool success, const model::BaseOffer& offer);

    Child<> centerPanel{this, "centerPanel"};
    Child<> bottomPanel{this, "bottomPanel"};
    Child<> remainMatchPanel{this, "remainMatchPanel"};
    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> subTitleTxt{this, "subTitleTxt"};
    Child<Text> divisionNameTxt{this, "divisionNameTxt"};
    Child<Text> divisionLevelTxt{this, "divisionLevelTxt"};
    Child<Text> remainMatchTxt{this, "remainMatchTxt"};
    Child<Text> bottomTitleTxt{this, "bottomTitleTxt"};
    Child<Text> bottomDescTxt{this, "bottomDescTxt"};
    Child<CustomButton> claimRewardBtn{this, "claimRewardBtn"};
    Child<CustomButton> playBtn{this, "playBtn"};
    Child<CustomButton> extraMatchBtn{this, "extraMatchBtn"};
    Child<CustomButton> quickWinBtn{this, "quickWinBtn"};
    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<DivisionProgressBar> divisionProgress{this, "divisionProgress"};
    Child<Image> arrow{this, "arrow"};
    Child<> particleEffect{this, "particleEffect"};
    Child<> lightEffect{this, "lightEffect"};
    Child<> staysOnGlow{this, "staysOn/glow"};
    Child<> promoteGlow{this, "promote/glow"};
    Child<> champGlow{this, "champ/glow"};
    int claimRewardErrorCount = 0;
};

} // namespace spotkick::view
