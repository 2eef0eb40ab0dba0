#pragma once

#include "foundation/ui/BaseScreen.h"
#include "foundation/widgets/EnergyBar.h"
#include "screens/social/season/SeasonClubRankPanel.h"
#include "screens/social/season/SeasonPowerupPanel.h"
#include "screens/social/season/SeasonStadPanel.h"
#include "screens/social/season/SeasonUserRankPanel.h"

namespace spotkick::view {

/// Where a public match starts: the energy, the stadium, the power-ups and the standings around the start button.
class SeasonScreen : public BaseScreen {
public:
    void show() override;
    void updateVisual();
    void fixedUpdate() override;

private:
    void startBtnHandler();
    /// Unless a request is under way already; one that fails is made again a little later.
    void loadBoard();
    void onSeasonBoardData(bool success, int matchCount);
    static void lastSeasonRecordControl();

    Child<Button> backBtn{this, "backBtn"};
    Child<CustomButton> startBtn{this, "startBtn"};
    Child<EnergyBar> energyBar{this, "energyBar"};
    Child<SeasonStadPanel> stadPanel{this, "stadPanel"};
    Child<SeasonPowerupPanel> powerupPanel{this, "powerupPanel"};
    Child<SeasonClubRankPanel> clubRankPanel{this, "clubRankPanel"};
    Child<SeasonUserRankPanel> userRankPanel{this, "userRankPanel"};
    bool isBoardAwaited = false;
    /// Server time, in UNIX seconds, before which an ended season does not ask for the next board again.
    int nextEndCheck = 0;
};

/// Whether the player has the energy for a public match. If not, offers a refill.
bool energyControl();

} // namespace spotkick::view
