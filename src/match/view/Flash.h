#pragma once

#include "engine/time/Tween.h"

namespace spotkick::view {

/// Shows an effect afresh, a little too large, and lets it settle to its size.
Tween showSettling(Node& effect, float seconds);
/// The same, and hides it once it has settled.
Tween flash(Node& effect, float seconds);

} // namespace spotkick::view
