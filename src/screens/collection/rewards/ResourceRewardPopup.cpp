/*
 * Turns a prize into a set of cards and leaves the timing to animation clips. show fills the
 * panels, gathers those in use in allPanels and plays the intro, and the OK button plays the
 * outro. Events in the clips call back through onClipEvent to light the glow, send off the icons
 * and remove the popup. The event names in the clips must therefore match the strings there.
 */
#include "screens/collection/rewards/ResourceRewardPopup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/audio/AudioEffects.h"
#include "screens/collection/rewards/ShowReward.h"
#include "shell/Tours.h"

namespace spotkick::view {

namespace {

constexpr int kMostIcons = 15;

void playCoin() {
    (stage().effectsRandom.chance(0.5f) ? audio::effects().coin : audio::effects().coin2).play();
}

const Scene scene{"ResourceReward", [] {
                      const model::PowerupData fireShots{.type = model::PowerupType::FireShoot, .amount = 3};
                      showPrize({.golds = 1000, .diamonds = 7, .fans = 120, .energyDrinks = 2, .powerup = fireShots});
                  }};

} // namespace

SPOTKICK_COMPONENT(ResourceRewardPopup);

void ResourceRewardPopup::show(const model::PrizeData& prizeData) {
    BasePopup::show({});
    if (shell::Tours::isRunning())
        return remove();

    // The pairs hold references, so the loop writes to the panels themselves.
    const std::pair<ResourceRewardResourcePanel&, int> resources[] = {{*fanPanel, prizeData.fans},
                                                                      {*goldPanel, prizeData.golds},
                                                                      {*diamondPanel, prizeData.diamonds},
                                                                      {*energyDrinkPanel, prizeData.energyDrinks}};
    for (const auto& [card, amount] : resources) {
        // Set before the card is activated, because its start() shows the amount. Zero is written
        // as well, since flyIcons later reads it to skip the resource.
        card.amount = amount;
        if (amount > 0)
            addCard(card);
    }
    if (prizeData.powerup && prizeData.powerup->amount > 0) {
        powerupPanel->powerData = *prizeData.powerup;
        addCard(*powerupPanel);
    }
    // A prize with nothing to show closes the popup before any clip plays.
    if (allPanels.empty())
        return remove();

    animCont->state.onEvent.connect(*this, &ResourceRewardPopup::onClipEvent);
    animCont->play("ResourceRewardPopupIntro");
    okBtn->onClick.connect([this] {
        // Dropping the handler keeps a second click from starting the outro again.
        okBtn->onClick.clear();
        animCont->play("ResourceRewardPopupOutro");
    });
}

void ResourceRewardPopup::addCard(RewardCard& card) {
    card.setActive(true);
    allPanels.push_back(&card);
}

// Other event names are ignored.
void ResourceRewardPopup::onClipEvent(const TrackEntry&, const std::string& event) {
    if (event == "showPanelsIntroAnim")
        showPanelsIntroAnim();
    else if (event == "showPanelsOutroAnim")
        showPanelsOutroAnim();
    else if (event == "removeControl")
        remove();
}

void ResourceRewardPopup::showPanelsIntroAnim() {
    audio::effects().ResourseRewardIntro.play();
    for (const RewardCard* card : allPanels)
        card->fadeGlow(1, 0.5f);
}

void ResourceRewardPopup::showPanelsOutroAnim() {
    for (const RewardCard* card : allPanels)
        card->fadeGlow(0, 0.2f);
    // The sounds are connected before flyIcons starts the effects, so that the first icon is heard
    // too.
    fanEffect->onItemSpawn.connect([] { audio::effects().flag.play(); });
    goldEffect->onItemSpawn.connect(playCoin);
    diamondEffect->onItemSpawn.connect(playCoin);
    // Only fans, gold and diamonds fly; energy drinks and power-ups just lose their glow.
    flyIcons(*fanPanel, *fanEffect, "fanTarget", audio::effects().CollectFan);
    flyIcons(*goldPanel, *goldEffect, "goldTarget", audio::effects().CollectCoin);
    flyIcons(*diamondPanel, *diamondEffect, "diamondTarget", audio::effects().CollectGem);
}

void ResourceRewardPopup::flyIcons(ResourceRewardResourcePanel& card, ResourceEffect& effect, std::string_view target,
                                   audio::Audio& sound) {
    if (card.amount <= 0)
        return;
    // One icon stands for one unit up to the limit: 7 diamonds send 7 icons, 1000 gold sends 15.
    effect.count = std::min(card.amount, kMostIcons);
    // The icons start at the card and head for the node named by target, which is looked up inside
    // this popup.
    effect.node().setGlobalPosition(card.node().globalPosition());
    effect.prePosObj = card.node();
    effect.targetPosObj = node().find(target);
    effect.play();
    sound.play();
}

} // namespace spotkick::view
