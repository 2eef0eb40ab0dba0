/*
 * Runs the user's boost gauge on one counter, the player's boostStateTime, which times first the
 * boost and then the refill. It moves only while the match is playing. init() has to come before
 * the first fixed step, which reads the player.
 */
#include "match/input/StaminaPanel.h"

#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "match/rules/Match.h"
#include "shell/MissionEventManager.h"

namespace spotkick::game {

SPOTKICK_COMPONENT(StaminaPanel);

void StaminaPanel::init(Player& user) {
    player = &user;
    // Matches _boostReady, which starts as false; setBoostReady touches the button only on a
    // change.
    boostBtn->node().touchable = false;
    boostBtn->onClick.connect(*this, &StaminaPanel::boostBtnHandler);
}

void StaminaPanel::fixedUpdate() {
    const Match& match = player->match();
    if (match.isPlaying())
        advanceGauge();
    else if (match.state == model::MatchStateEnum::GOAL && player->boostStateTime == 0)
        boostFillImg->fill = 0;
}

void StaminaPanel::advanceGauge() {
    float& elapsed = player->boostStateTime;
    elapsed += kFixedStep;
    if (player->isBoosting() && elapsed > player->boostDurationTime)
        player->activateBoost(false);

    const bool refilled = !player->isBoosting() && elapsed >= player->boostRefillTime;
    if (refilled)
        elapsed = player->boostRefillTime;
    // With a boost of 4 seconds the shade is at 0.25 after 1; with a refill of 10 it is at 0.6
    // after 4.
    boostFillImg->fill = refilled               ? 0
                         : player->isBoosting() ? elapsed / player->boostDurationTime
                                                : 1 - elapsed / player->boostRefillTime;
    setBoostReady(refilled);
}

void StaminaPanel::setBoostReady(bool ready) {
    // advanceGauge calls this on every step, and without the check the sound would start again
    // each time.
    if (std::exchange(_boostReady, ready) == ready)
        return;
    boostBtn->node().touchable = ready;
    boostReadyEffect->setActive(ready);
    if (ready)
        audio::effects().BoostReady.play();
}

void StaminaPanel::boostBtnHandler() {
    if (!player->match().isTutorialMatch)
        AnalyticsManager::BoostUsed();
    player->activateBoost(true);
    // The gauge stands still between two kick-offs, and would leave the button open to tap after tap.
    setBoostReady(false);
    shell::MissionEventManager::checkEvent(model::MissionEventType::Boost);
}

} // namespace spotkick::game
