/*
 * Lights up the drink button in the popup for missing energy, then adds the usual closing line.
 */
#include "tutorial/tours/EnergyDrinkSequence.h"

namespace spotkick::tutorial {

using enum GuideLocation;

void EnergyDrinkSequence::createActions() {
    id = "EnergyDrinkSequence";
    add({inPopup(view::PopupType::NoEnergy, "btnContainer/drinkBtn"), UpperRight, "TUTO_SEQ_ENERGY_DRINK_0"});
    addClosingLine();
}

} // namespace spotkick::tutorial
