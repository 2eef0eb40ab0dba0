/*
 * Writes an overall skill as a number and picks the badge behind it by using the rarity's value as
 * index.
 */
#include "screens/collection/avatars/AvatarSkillPanel.h"

#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(AvatarSkillPanel);

void AvatarSkillPanel::show(model::RarityCategory rarity, int overallSkill) {
    txt->setText(std::to_string(overallSkill));
    img->setPicture(ImageCatalog::getSprite(static_cast<int>(rarity), ImageCatalog::avatarSkillBgs));
}

} // namespace spotkick::view
