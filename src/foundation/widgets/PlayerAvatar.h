#pragma once

#include "core/Describe.h"
#include "engine/scene/Child.h"
#include "engine/skeleton/SkeletonView.h"

namespace spotkick::view {

/// An avatar in the menus, standing on its node's pivot. Layouts use the Avatar piece.
class PlayerAvatar : public Component {
public:
    enum class PlayerAnim { Idle, CharReveal, Draw, Lose, UnlockChar, Upgrade, U_Idle, Versus, WaitingIdle, Win };
    BOOST_DESCRIBE_NESTED_ENUM(PlayerAnim, Idle, CharReveal, Draw, Lose, UnlockChar, Upgrade, U_Idle, Versus,
                               WaitingIdle, Win)

    void loadSkin(int avatarId);
    /// Takes effect at the next animation that is played once.
    void changeIdleAnim(PlayerAnim newIdle) { _idleAnim = newIdle; }
    /// After one that is played once, the idle animation loops. The callbacks come at most once each, at the end
    /// and at the first event, and never for the idle animation itself.
    void playAnim(PlayerAnim anim, Playback playback = Playback::Once, std::function<void()> animEndCallback = {},
                  std::function<void()> animEventCallback = {});
    void playRandomAnim();

    Child<SkeletonView> skeletonView{this, "skeletonView"};

private:
    PlayerAnim _idleAnim = PlayerAnim::Idle;
};

} // namespace spotkick::view
