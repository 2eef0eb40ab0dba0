#pragma once

#include "Recipe.h"
#include "core/Random.h"

namespace spotkick::bake {

/// Adds all that a layer plays to a track, which grows to hold it.
void playLayer(const Layer& layer, Samples& track, Random& random);

} // namespace spotkick::bake
