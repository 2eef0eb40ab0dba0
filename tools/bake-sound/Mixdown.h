#pragma once

#include "Recipe.h"

namespace spotkick::bake {

/// Plays a recipe's layers together and gives the bytes of its WAV file.
std::string mixDown(const Recipe& recipe);

} // namespace spotkick::bake
