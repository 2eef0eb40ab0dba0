/*
 * Shows the power-ups that the user can still use in this match and passes a click on to the
 * user's team. init() must come first, since refresh() reads the match that it stores; buttons are
 * filled by their position in the team's inventory.
 */
#include "match/view/PowerupPanel.h"

#include "match/rules/Match.h"

namespace spotkick::view {

using model::PowerupData;

SPOTKICK_COMPONENT(PowerupPanel);

void PowerupPanel::init(game::Match& match) {
    _match = &match;
    std::erase_if(match.getMyTeam().powerupInventory, [](model::PowerupType type) {
        const PowerupData* owned = PowerupData::GetPowerup(type);
        return !owned || owned->amount <= 0;
    });
    // Each call connects the buttons once more, so a second init() would make one click count
    // twice.
    for (const auto& button : buttons)
        button->node().get<Button>()->onClick.connect([this, &button] { use(*button); });
}

void PowerupPanel::refresh() {
    const game::Team& team = _match->getMyTeam();
    setActive(!_covered && !_match->isOver() && (team.currentPowerup || !team.powerupInventory.empty()));
    for (size_t index = 0; index < buttons.size(); ++index) {
        PowerupItem& button = *buttons[index];
        // With two power-ups left the third button is hidden, and while one is running all three
        // are.
        const bool offered = !team.currentPowerup && index < team.powerupInventory.size();
        button.setActive(offered);
        if (!offered)
            continue;
        const model::PowerupType type = team.powerupInventory[index];
        const PowerupData* owned = PowerupData::GetPowerup(type);
        // The button gets its own copy, so raising the amount to 1 does not change what the user
        // owns.
        button.powerupData = owned ? *owned : PowerupData{.type = type};
        // The tutorial lends one that the player does not own.
        button.powerupData->amount = std::max(button.powerupData->amount, 1);
        button.show();
    }
}

void PowerupPanel::setCovered(bool covered) {
    if (covered == _covered)
        return;
    _covered = covered;
    refresh();
}

void PowerupPanel::use(const PowerupItem& button) const {
    _match->getMyTeam().usePowerup(button.powerupData->type);
}

} // namespace spotkick::view
