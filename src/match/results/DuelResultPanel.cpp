/*
 * Shows the shared verdict in its own two colours, then offers a rematch, which goes out through
 * the base panel, unless the rival has already left.
 */
#include "match/results/DuelResultPanel.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "match/rules/Match.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(DuelResultPanel);

void DuelResultPanel::start() {
    showResult({.win = Color::rgb(0x2FEC21), .loss = Color::rgb(0xFF004F)});
    rematchBtn->setActive(!match().isRivalLeft);
    rematchBtn->onClick.connect(*this, &DuelResultPanel::rematchBtnHandler);
}

void DuelResultPanel::rematchBtnHandler() {
    AnalyticsManager::ButtonLog("rematch");
    requestRematch(*rematchBtn);
}

} // namespace spotkick::view
