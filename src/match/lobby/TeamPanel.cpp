/*
 * Fills a team's card from its TeamInfoData in one pass and keeps the avatar id, so that the
 * avatar itself can be loaded in a later step.
 */
#include "match/lobby/TeamPanel.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(TeamPanel);

void TeamPanel::init(const model::TeamInfoData& teamInfo) {
    avatarId = teamInfo.avatarId;
    teamNameTxt->setText(model::Club::NameWithClubTag(teamInfo.name, teamInfo.clubTag));
    skillPanel->show(teamInfo);
    // An id that the lookup doesn't find leaves the avatar's name text as it was.
    if (const model::GameItem* item = model::GameItem::GetGameItemById(avatarId))
        avatarNameTxt->setText(TranslateIfKey(item->title));
    levelTxt->setText(Translate("LEVEL") + " " + std::to_string(teamInfo.avatarLevel));
    clubLogoImg->setActive(!teamInfo.clubTag.empty());
    clubLogoImg->show(teamInfo.clubLogo);
    matchHistory->show(teamInfo.stats.matchHistory);
}

} // namespace spotkick::view
