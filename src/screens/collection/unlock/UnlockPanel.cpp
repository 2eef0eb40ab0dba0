/*
 * Runs the sequence shared by the unlock panels. celebrate plays the main animation on track 0
 * under a looping shine on track 1; once the main one completes, the skeleton slides aside and the
 * content panel appears. A panel with a prize of its own can call slideAside directly.
 */
#include "screens/collection/unlock/UnlockPanel.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "foundation/ui/HelperFunctions.h"

namespace spotkick::view {

constexpr float kCelebrationAsideX = -400;

void UnlockPanel::celebrate(SkeletonView& celebration, std::string_view skin, std::string_view animation,
                            Playback playback) {
    celebration.state.clearTracks();
    celebration.setSkin(skin);
    celebration.setToSetupPose();
    celebration.state.setAnimation(0, animation, playback).onComplete.connect(*this, [this, &celebration] {
        slideAside(celebration.node(), kCelebrationAsideX);
    });
    celebration.state.setAnimation(1, "Shine", Playback::Loop);
}

void UnlockPanel::slideAside(Node& prize, float toX) {
    // A looping animation can complete more than once; the flag lets only the first call through.
    if (std::exchange(hasSlid, true))
        return;
    tween::moveX(prize, toX, 1).onComplete(guard([this] {
        contentPanel->setActive(true);
        showItemCreationEffect(*contentPanel, 0);
    }));
}

} // namespace spotkick::view
