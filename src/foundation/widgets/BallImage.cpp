/*
 * Copies the ball's roll into the texture offset before each paint.
 */
#include "foundation/widgets/BallImage.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(BallImage);

void BallImage::paint(Painter& painter) {
    textureOffset = rotateVec;
    Image::paint(painter);
}

} // namespace spotkick::view
