/*
 * Fills a bar and its labels from one team's fans and level. After the first drawing it can go on
 * to redraw the player's own team whenever the game state is saved.
 */
#include "foundation/widgets/FanBar.h"

#include "foundation/model/DataProxy.h"
#include "foundation/model/LevelProgress.h"
#include "foundation/text/TextFormat.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(FanBar);

void FanBar::init(const model::TeamInfoData& teamInfo, Updates updates) {
    updateVisual(teamInfo);
    Signal<>& onSaved = model::DataProxy::instance().onGameStateSaved;
    // Drops the connection of an earlier init, so that a reused bar neither redraws twice nor
    // replaces another team with the player's own.
    onSaved.disconnect(*this);
    if (updates == Updates::OnStateSaved && teamInfo.userId == model::ownTeam().userId)
        onSaved.connect(*this, [this] { updateVisual(model::ownTeam()); });
}

void FanBar::updateVisual(const model::TeamInfoData& teamInfo) {
    bar->fill = model::getLevelBarValue(teamInfo.fans, teamInfo.level);
    // Levels count from 0 in the data and from 1 on screen: level 4 reads "5".
    levelTxt->setText(std::to_string(teamInfo.level + 1LL));
    if (fanTxt)
        fanTxt->setText(ToFormatedDigit(teamInfo.fans));
    if (totalLevelFanTxt)
        totalLevelFanTxt->setText(ToFormatedDigit(model::getRequiredFansForLevel(teamInfo.level + 1)));
}

} // namespace spotkick::view
