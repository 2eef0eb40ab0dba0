#pragma once

#include "engine/scene/Component.h"
#include "foundation/model/TeamInfoData.h"

namespace spotkick::view {

/// The record of a team or a club in eight figures. Layouts use the StatsPanel piece.
class TeamStatsPanel : public Component {
public:
    void show(const model::TeamStats& stats);
};

/// In whole percent; 0 when no match has been played.
int winRatio(const model::TeamStats& stats);

} // namespace spotkick::view
