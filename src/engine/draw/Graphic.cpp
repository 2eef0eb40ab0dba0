/*
 * Paints nothing when the colour's alpha is zero or below, and otherwise gives the painter the
 * blending mode before `paint` runs.
 */
#include "engine/draw/Graphic.h"

#include "engine/draw/Painter.h"

namespace spotkick {

void Graphic::configure(const Attributes& attributes) {
    attributes.read("color", color);
    attributes.read("additive", additive);
}

void Graphic::copyState(const Component& original) {
    color = static_cast<const Graphic&>(original).color;
}

void Graphic::draw(Painter& painter) {
    if (color.a <= 0)
        return;
    painter.additive = additive;
    paint(painter);
}

} // namespace spotkick
