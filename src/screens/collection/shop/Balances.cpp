/*
 * Writes the gold and diamonds of the game state to two texts, and does so again each time the
 * state is saved.
 */
#include "screens/collection/shop/Balances.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/TextFormat.h"

namespace spotkick::view {

using model::DataProxy;

SPOTKICK_COMPONENT(Balances);

void Balances::awake() {
    // Needed because the signal brings nothing until the next save.
    updateVisual();
    DataProxy::instance().onGameStateSaved.connect(*this, &Balances::updateVisual);
}

void Balances::updateVisual() {
    goldTxt->setText(ToFormatedDigit(DataProxy::gameState().golds));
    diamondTxt->setText(ToFormatedDigit(DataProxy::gameState().diamonds));
}

} // namespace spotkick::view
