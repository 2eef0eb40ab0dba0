/*
 * Copies a team's score, name with club tag and avatar skin once, so later changes show only after
 * another `init`.
 */
#include "match/results/TeamPanelResult.h"

#include "foundation/model/Club.h"
#include "match/rules/Team.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(TeamPanelResult);

void TeamPanelResult::init(const game::Team& team) {
    scoreTxt->setText(std::to_string(team.score()));
    teamNameTxt->setText(model::Club::NameWithClubTag(team.info.name, team.info.clubTag));
    avatar->loadSkin(team.avatar().id);
}

} // namespace spotkick::view
