#pragma once

#include "engine/scene/Child.h"
#include "engine/skeleton/SkeletonView.h"

namespace spotkick::view {

/// A footballer seen from above.
class MatchAvatar : public Component {
public:
    enum class Anim { idle, run, Shoot, slide };

    /// The callbacks are never called for the idle animation.
    struct PlayOptions {
        std::function<void()> animEndCallback;
        std::function<void()> animEventCallback;
        bool forceStart;
    };

    /// The tint that the next skin gets.
    Color clr;
    Child<SkeletonView> skeletonView{this, "skeletonView"};

    void loadSkin(int avatarId);
    /// One played once is followed by the idle animation.
    void playAnim(Anim anim, Playback playback, PlayOptions options = {});
    bool isPlaying(Anim anim) const;
    void changeIdleAnim(Anim newIdle) { _idleAnim = newIdle; }

private:
    Anim _idleAnim = Anim::idle;
};

} // namespace spotkick::view
