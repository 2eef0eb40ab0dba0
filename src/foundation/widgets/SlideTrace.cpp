/*
 * Takes a random picture from its list, fades out over kFadeSeconds and then destroys its own
 * node.
 */
#include "foundation/widgets/SlideTrace.h"

#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"

namespace spotkick::view {
namespace {

constexpr float kFadeSeconds = 1.5f;

} // namespace

SPOTKICK_COMPONENT(SlideTrace);

void SlideTrace::configure(const Attributes& attributes) {
    Image::configure(attributes);
    traceSprList = attributes.pictures("traceSprList");
}

void SlideTrace::start() {
    // With an empty list, the picture that Image::configure() set up stays.
    if (!traceSprList.empty())
        setPicture(stage().effectsRandom.pick(traceSprList));
    tween::fade(*this, 0, kFadeSeconds).onComplete([this] { node().destroy(); });
}

} // namespace spotkick::view
