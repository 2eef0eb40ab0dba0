#pragma once

#include "match/rules/Pitch.h"

namespace spotkick::game {

/// Where a shot would go: the spots of its bounces and of its end.
struct ShotPath {
    Spots spots;
    /// Where it first meets a goal line, in the goal or beside it.
    std::optional<Vec2> goalWallHit;
};

/// The path of a shot of this power from `start`, in the pitch's space. It is never empty.
ShotPath calcTargets(Pitch& pitch, Vec2 start, int speed, Vec2 dir);

/// The power of a shot by an avatar of this skill, from 0 to 100.
int shootPowerFor(int skill);

} // namespace spotkick::game
