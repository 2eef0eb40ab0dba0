/*
 * Shows the player's energy as a fill and a countdown, both read afresh from the game state at
 * each fixed update, so that no change has to be announced to it. The tap handler is added
 * separately, by init.
 */
#include "foundation/widgets/EnergyBar.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/BasePopup.h"

#include <fmt/core.h>

namespace spotkick::view {

using model::UserGameState;

SPOTKICK_COMPONENT(EnergyBar);

void EnergyBar::init() {
    energyBtn->onClick.connect([] {
        if (UserGameState::getEnergyAmount() > 0)
            return;
        openPopup(PopupType::NoEnergy);
        AnalyticsManager::ButtonLog("energy");
    });
}

void EnergyBar::fixedUpdate() {
    const int energy = UserGameState::getEnergyAmount();
    const int limit = model::DataProxy::config().energyLimit;
    // Energy above the limit also counts as full, which keeps the fill at 1.
    if (energy >= limit) {
        bar->fill = 1;
        return timerTxt->setText(TranslateUpper("FULL_ENERGY"));
    }
    // The cast comes before the division: 3 of 5 gives 0.6, where whole numbers would give 0.
    bar->fill = static_cast<float>(energy) / std::max(limit, 1);
    const TimeParts left(UserGameState::getSecondsToNextEnergy());
    timerTxt->setText(fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds));
}

} // namespace spotkick::view
