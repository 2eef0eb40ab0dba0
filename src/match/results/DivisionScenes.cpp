/*
 * Lists scenes that open DivisionStatusPanel with sample standings: a prize to claim, an offer
 * near the end, and the ways a division can finish. Each loads the panel into the screen
 * container, fills in its division and calls show.
 */
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "foundation/ui/UiRoot.h"
#include "match/results/DivisionStatusPanel.h"

namespace spotkick::view {
namespace {

/// The panel after a lost match, with thresholds at 10, 20 and 30 points and the lowest `claimed` prizes taken.
Scene standing(const std::string& name, int points, int matchesLeft, int claimed) {
    // Captures by copy, because the scene keeps the lambda after the parameters are gone.
    const auto open = [=] {
        auto& panel = loadLayout<DivisionStatusPanel>("view/DivisionStatusPanel", *UiRoot::instance().screenContainer);
        // One match is added because show takes one off for the match just lost, which leaves
        // matchesLeft on display. A loss adds no points.
        panel.division = {.level = 3,
                          .staysOnPoints = 10,
                          .promotePoints = 20,
                          .championPoints = 30,
                          .staysOnPrize = {.imgType = 1},
                          .promotePrize = {.imgType = 3},
                          .champPrize = {.imgType = 7},
                          .userPoints = points,
                          .remainMatchCount = matchesLeft + 1,
                          .isStaysOnRewarded = claimed > 0,
                          .isPromoteRewarded = claimed > 1,
                          .isChampionRewarded = claimed > 2};
        panel.show(model::MatchOutcome::Lost);
    };
    return {"Division" + name, open, 2.6f};
}

// Offer, for example, has 17 points and one match left, so promotion at 20 is exactly one win
// away.
const Scene scenes[] = {
    standing("", 6, 8, 0),           standing("Offer", 17, 1, 1),       standing("Stays", 12, 5, 0),
    standing("Promotion", 21, 3, 1), standing("Champion", 30, 1, 2),    standing("EndRelegated", 7, 0, 0),
    standing("EndStays", 14, 0, 1),  standing("EndPromoted", 24, 0, 2), standing("EndChampion", 31, 0, 3),
};

} // namespace
} // namespace spotkick::view
