/*
 * Hides all its parts and then shows a single reward, the first that the prize holds in the order
 * chest, diamonds, gold, fans, power-up, energy drinks. As the hiding comes first, the same panel
 * can be shown again with another prize and keeps nothing of the last one.
 */
#include "screens/collection/rewards/RewardPanel.h"

#include "engine/layout/Attributes.h"
#include "foundation/text/TextFormat.h"
#include "foundation/ui/GameColors.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(RewardPanel);

void RewardPanel::configure(const Attributes& attributes) {
    attributes.read("goldSprType", goldSprType);
    attributes.read("diamSprType", diamSprType);
}

void RewardPanel::show(const model::PrizeData* prize) {
    using namespace ImageCatalog;
    for (const auto* back : {&diamBack, &goldBack, &fanBack, &powerupBack})
        if (*back)
            (*back)->setActive(false);
    for (const Component* part :
         std::initializer_list<Component*>{chestVisual.get(), powerup.get(), rewardImg.get(), txt.get()})
        if (part)
            part->setActive(false);
    // Placed after the hiding, so null also empties a panel that was in use.
    if (!prize)
        return;

    // The order of the branches is the rank of the rewards: 5 diamonds with 100 gold show only the
    // diamonds. A chest wins even when the layout has no chestVisual, and the panel then stays
    // empty.
    if (prize->hasChest()) {
        if (chestVisual) {
            chestVisual->setActive(true);
            chestVisual->show(prize->imgType);
        }
    } else if (prize->diamonds > 0) {
        showAmount(diamBack, getSprite(diamSprType, diamondSprites), ToFormatedDigit(prize->diamonds),
                   GameColors::GemBlue);
    } else if (prize->golds > 0) {
        showAmount(goldBack, getSprite(goldSprType, shopGoldSprites), ToFormatedDigit(prize->golds),
                   GameColors::Yellow);
    } else if (prize->fans > 0) {
        showAmount(fanBack, picture(fanSpr), std::to_string(prize->fans), GameColors::White);
    } else if (prize->powerup && prize->powerup->amount > 0) {
        // The null picture keeps rewardImg hidden, as the power-up item draws its own below.
        showAmount(powerupBack, nullptr, ToFormatedDigit(prize->powerup->amount), GameColors::White);
        if (powerup) {
            powerup->setActive(true);
            powerup->powerupData = prize->powerup;
            powerup->show();
        }
    } else if (prize->energyDrinks > 0) {
        // Energy drinks share the background of the power-ups.
        showAmount(powerupBack, picture(energyDrinkSpr), ToFormatedDigit(prize->energyDrinks), GameColors::White);
    }
}

void RewardPanel::showAmount(const OptionalChild<>& back, PictureRef image, std::string amount, Color color) {
    if (back)
        back->setActive(true);
    // The test has to come before the move below, which gives the picture away.
    rewardImg->setActive(image != nullptr);
    rewardImg->setPicture(std::move(image));
    txt->setActive(true);
    txt->setText(std::move(amount));
    txt->color = color;
}

} // namespace spotkick::view
