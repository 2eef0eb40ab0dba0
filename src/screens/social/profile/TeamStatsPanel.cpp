/*
 * Writes a team's figures into text nodes found by name, and adds the win ratio worked out from
 * them.
 */
#include "screens/social/profile/TeamStatsPanel.h"

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

#include <cmath>

namespace spotkick::view {

SPOTKICK_COMPONENT(TeamStatsPanel);

int winRatio(const model::TeamStats& stats) {
    if (stats.matchCount <= 0)
        return 0;
    // Rounds to the nearest whole percent: 2 wins in 3 matches give 66.67, shown as 67.
    return static_cast<int>(std::lrint(static_cast<float>(stats.wins) / static_cast<float>(stats.matchCount) * 100));
}

void TeamStatsPanel::show(const model::TeamStats& stats) {
    const std::pair<const char*, int> figures[] = {
        {"matchCountTxt", stats.matchCount}, {"winsTxt", stats.wins},   {"drawsTxt", stats.draws},
        {"losesTxt", stats.loses},           {"goalsTxt", stats.goals}, {"rivalGoalsTxt", stats.rivalGoals},
        {"seasonWinsTxt", stats.seasonWins}};
    // The layout must hold a Text node under each of these names.
    for (const auto& [name, figure] : figures)
        node().find(name)->get<Text>()->setText(std::to_string(figure));
    node().find("winRatioTxt")->get<Text>()->setText(std::to_string(winRatio(stats)) + "%");
}

} // namespace spotkick::view
