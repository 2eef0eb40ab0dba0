/*
 * Plays the level-up celebration in the overlay: a delayed fade in, then the energy bar filling
 * up. Once the fade is complete the screen below is made transparent, and onDestroy gives it back
 * its opacity, so the panel must end by being destroyed and not just hidden. The buttons shown
 * depend on whether the team has already reached the new level.
 */
#include "screens/home/levels/LevelupPanel.h"

#include "engine/scene/Scene.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/TableEntry.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/UiRoot.h"
#include "screens/home/levels/LevelProgressListItem.h"
#include "shell/Tours.h"

namespace spotkick::view {

using model::DataProxy;

constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRefillDelay = 3;
constexpr float kRefillSeconds = 2;

SPOTKICK_COMPONENT(LevelupPanel);
static const Scene scene{"Levelup", [] { LevelupPanel::open(model::ownTeam().level); }, kRefillDelay + 0.6f};

void LevelupPanel::open(int newLevel) {
    // Destroying the earlier panel runs its onDestroy, which uncovers the screen. The new panel
    // covers it again when its own fade ends, 1.5 seconds after it opens.
    if (const LevelupPanel* earlier = showing())
        earlier->node().destroy();
    loadLayout<LevelupPanel>("view/overlay/Levelup", *UiRoot::instance().overlayContainer).show(newLevel);
}

LevelupPanel* LevelupPanel::showing() {
    // The overlay itself is searched, so there is no stored pointer that could outlive the panel.
    for (const Node* overlay : UiRoot::instance().overlayContainer->children())
        if (auto* panel = overlay->get<LevelupPanel>())
            return panel;
    return nullptr;
}

void LevelupPanel::show(int newLevel) {
    node().opacity = 0;
    levelTxt->setText(std::to_string(newLevel + 1));
    // The sound, the confetti and the touchable buttons wait for the fade to start, so nothing
    // happens during the first second of delay.
    tween::fade(node(), 1, kFadeSeconds).delay(kFadeDelay).onStart([this] { appear(); }).onComplete([this] {
        coverScreen();
    });
    tween::value(*this, 0, 1, kRefillSeconds, [this](float fill) { energyBar->fill = fill; })
        .delay(kRefillDelay)
        .onStart([] { audio::effects().EnergyFiilUp.play(); });

    // This button opens the road of levels and, through the loop below, also removes the panel
    // like the other two.
    rewardBtn->onClick.connect([] { openPopup(PopupType::LevelProgress); });
    for (Button* button : {rewardBtn.get(), skipBtn.get(), continueBtn.get()})
        button->onClick.connect([this] { node().destroy(); });
    updateVisual(newLevel);
}

void LevelupPanel::appear() {
    audio::effects().LevelUp.play();
    buttons->touchable = true;
    confetti->setActive(true);
    levelStar->setScale(0);
    tween::scale(*levelStar, 1, kFadeSeconds).ease(Ease::OutBack);
}

// Runs only when the fade is complete, or the screen would vanish while it could still be seen
// through the panel.
void LevelupPanel::coverScreen() {
    if (const BaseScreen* screen = BaseScreen::currentScreen()) {
        coveredScreen = screen->node();
        coveredScreen->opacity = 0;
    }
}

void LevelupPanel::onDestroy() {
    // Nothing is covered if the panel goes before its fade has ended or if there was no current
    // screen.
    if (coveredScreen)
        coveredScreen->opacity = 1;
}

void LevelupPanel::updateVisual(int newLevel) {
    // The panel can be opened for a level that the team's state does not show yet. Then only the
    // continue button is offered, without a way to the reward.
    const bool reached = model::ownTeam().level >= newLevel;
    rewardBtn->setActive(reached);
    skipBtn->setActive(reached);
    continueBtn->setActive(!reached);
    showUnlockedFeature(*unlockPanel, *unlockTxt, model::entryOrDefault(DataProxy::gameData().levels, newLevel));
    // The tour about claiming is meant for a player who has no completed level so far.
    if (reached && DataProxy::gameState().completedLevelIds.empty())
        shell::Tours::startUnlessFinished("LevelRewardSequence");
}

} // namespace spotkick::view
