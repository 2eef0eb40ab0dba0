#pragma once

#include "foundation/model/TeamInfoData.h"
#include "foundation/widgets/CustomButton.h"
#include "match/results/TeamPanelResult.h"

namespace spotkick::game {
class Match;
}

namespace spotkick::view {

/// What the panels after a public and a friendly match share: the verdict, both teams, the rematch and the way out.
class ResultPanel : public Component {
public:
    /// For three seconds.
    void showRivalLeftBubble();

protected:
    struct VerdictColors {
        Color win;
        Color loss;
    };

    game::Match& match() const;
    /// How the match went for the player.
    model::MatchOutcome outcome() const;
    void showResult(VerdictColors colors);
    void requestRematch(CustomButton& button) const;

    Child<TeamPanelResult> myTeamPanel{this, "myTeamPanel"};
    Child<TeamPanelResult> rivalTeamPanel{this, "rivalTeamPanel"};
    Child<Button> leaveBtn{this, "leaveBtn"};

private:
    Child<Text> matchResultTxt{this, "matchResultTxt"};
    Child<Image> scoreBannerImg{this, "scoreBannerImg"};
    Child<Image> stadImg{this, "stadImg"};
    Child<> rivalLeftBubble{this, "rivalLeftBubble"};
    Child<> confetti{this, "confetti"};
};

} // namespace spotkick::view
