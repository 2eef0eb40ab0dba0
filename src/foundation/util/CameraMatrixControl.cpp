/*
 * Stores the stage's camera on awake, replaces it on each update with a distorted copy, and puts
 * the stored one back when destroyed.
 */
#include "foundation/util/CameraMatrixControl.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Stage.h"

namespace spotkick::util {

SPOTKICK_COMPONENT(CameraMatrixControl);

void CameraMatrixControl::configure(const Attributes& attributes) {
    attributes.read("rotate_angle", rotate_angle);
    attributes.read("cameraScale", scale);
    attributes.read("shearing", shearing);
    attributes.read("translation", translation);
}

void CameraMatrixControl::awake() {
    OriMatProjection = stage().camera;
}

void CameraMatrixControl::update(float) {
    // Starts from the stored camera, since multiplying the current one would add the distortion
    // again each frame. The order of the factors matters: swapping them changes the picture.
    stage().camera = OriMatProjection * Transform::from({}, rotate_angle, Vec2::all(scale)) *
                     Transform{.yAxis = {shearing.x, 1}} * Transform{.xAxis = {1, shearing.y}} *
                     Transform::from(translation);
}

void CameraMatrixControl::onDestroy() {
    stage().camera = OriMatProjection;
}

} // namespace spotkick::util
