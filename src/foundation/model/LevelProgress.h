#pragma once

namespace spotkick::model {

/// The fans that a team level takes; a level beyond the table takes those of the last.
int getRequiredFansForLevel(int level);

/// How far a team is on its way to the next level, from 0 to 1. At the last level the bar is full.
float getLevelBarValue(int fans, int level);

} // namespace spotkick::model
