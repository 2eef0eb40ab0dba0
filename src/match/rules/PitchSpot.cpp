/*
 * Draws a square for one spot, red for a goal and blue otherwise, on a child node named after its
 * index.
 */
#include "match/rules/PitchSpot.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "foundation/config/Config.h"

namespace spotkick::game {

void PitchSpot::showColor(Node& pitch) const {
    Node& marker = pitch.addChild(std::to_string(index));
    marker.add<Image>().color = Color::rgb(isGoal() ? 0xFF0000 : 0x0000FF);
    marker.setSize(Vec2::all(Config::spotSize));
    marker.setPosition(localPosition);
}

} // namespace spotkick::game
