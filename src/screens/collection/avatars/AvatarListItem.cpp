/*
 * Draws an avatar's card from its catalogue record and adds the progress towards the next level
 * from the player's record, if there is one. With the bar animation on, the bar fills from empty,
 * and a full bar brings up the ready panel in place of the skill badge.
 */
#include "screens/collection/avatars/AvatarListItem.h"

#include "engine/time/Tween.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/HelperFunctions.h"
#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {

using namespace model;

SPOTKICK_COMPONENT(AvatarListItem);

void AvatarListItem::show(int avatarId, Options options) {
    const AvatarItemData* avatarData = AvatarItemData::byId(avatarId);
    if (!avatarData)
        return;
    const auto* owned = UserInventoryState::getFromInventory<AvatarItemData>(avatarId);
    // Affects only the card's back. The alwaysUnlocked option doesn't give an avatar any progress,
    // which still needs an inventory record.
    const bool unlocked = options.alwaysUnlocked || (owned && owned->level > 0);
    backImg->setPicture(unlocked ? ImageCatalog::cardBackOf(avatarData->category) : ImageCatalog::cardBackLocked);
    avatar->loadSkin(avatarId);
    nameTxt->setText(ToUpper(avatarData->translatedTitle()));

    // Null without an inventory record as well as at the last level, and in both cases the card
    // ends without bar or badge.
    const AvatarLevelData* next = owned ? owned->nextLevelData() : nullptr;
    readyPanel->setActive(false);
    levelBar->setActive(next && options.playBarAnim);
    if (avatarSkillPanel)
        avatarSkillPanel->setActive(next != nullptr);
    if (!next)
        return;
    if (avatarSkillPanel)
        avatarSkillPanel->show(owned->category, owned->overallSkill());
    if (options.playBarAnim)
        fillBar(owned->cardAmount, next->cardRequires, owned->level > 0 ? "UPGRADE" : "UNLOCK");
}

void AvatarListItem::fillBar(int cards, int required, std::string readyKey) {
    levelBar->show(cards, required);
    // Takes the fill that show has just set as the target and empties the bar in the same step, so
    // it doesn't appear full during the half second before the tween starts.
    const float ratio = std::exchange(levelBar->bar->fill, 0);
    readyPanelTxt->setText(TranslateUpper(readyKey));
    tween::value(*this, 0, ratio, 1, [this](float fill) { levelBar->bar->fill = fill; })
        .delay(0.5f)
        .onComplete([this, ratio] {
            if (ratio < 1)
                return;
            readyPanel->setActive(true);
            showItemCreationEffect(*readyPanel, 0);
            if (avatarSkillPanel)
                avatarSkillPanel->setActive(false);
        });
}

} // namespace spotkick::view
