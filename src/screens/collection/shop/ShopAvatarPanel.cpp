/*
 * Draws a card offer against the player's own state of that avatar: its looks and skill, the cards
 * on sale, and the progress to the next level.
 */
#include "screens/collection/shop/ShopAvatarPanel.h"

#include "foundation/widgets/ImageCatalog.h"
#include "screens/collection/avatars/AvatarActions.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopAvatarPanel);

void ShopAvatarPanel::showOffer(const model::AvatarCardOffer& offer) {
    const model::AvatarItemData state = avatarStateOf(offer.avatarId);
    avatar->loadSkin(offer.avatarId);
    avatarSkillPanel->show(state.category, state.overallSkill());
    backImg->setPicture(ImageCatalog::cardBackOf(state.category));
    cardAmountTxt->setText("+" + std::to_string(offer.amount));

    // Null when there is no further level, and then the text takes the bar's place. With 7 cards
    // of 20 required, the bar is given 7 and 20.
    const model::AvatarLevelData* next = state.nextLevelData();
    cardBar->setActive(next != nullptr);
    maxLevelTxt->setActive(next == nullptr);
    if (next)
        cardBar->show(state.cardAmount, next->cardRequires);
}

} // namespace spotkick::view
