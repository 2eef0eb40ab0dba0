#pragma once

#include "engine/draw/Image.h"

namespace spotkick::view {

/// The match ball: a tiling picture wrapped round a sphere.
class BallImage : public Image {
public:
    BallImage() { sphere = true; }

    /// How far it has rolled, in widths and heights of the picture.
    Vec2 rotateVec;

    void changeColor(Color value) { color = value; }

private:
    void paint(Painter& painter) override;
};

} // namespace spotkick::view
