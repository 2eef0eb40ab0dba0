/*
 * Shows a team's avatar at the level named in the team's data, by setting that level on a copy of
 * the catalogue record and reading its skills.
 */
#include "screens/collection/avatars/TeamSkillPanel.h"

#include "foundation/model/GameItem.h"

namespace spotkick::view {

// A float, so that the division keeps its fraction: a skill of 45 fills 0.45, where whole numbers
// would give 0.
constexpr float kFullSkill = 100;

SPOTKICK_COMPONENT(TeamSkillPanel);

void TeamSkillPanel::show(const model::TeamInfoData& teamInfo) {
    const auto* known = model::AvatarItemData::byId(teamInfo.avatarId);
    model::AvatarItemData avatar = known ? *known : model::AvatarItemData{};
    avatar.level = teamInfo.avatarLevel;
    moveSkillImg->fill = avatar.currLevelData().move / kFullSkill;
    shootSkillImg->fill = avatar.currLevelData().shoot / kFullSkill;
}

} // namespace spotkick::view
