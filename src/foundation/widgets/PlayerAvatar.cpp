/*
 * Plays named animations on a skeleton and returns to the idle one after those that play once.
 * Both kinds of callback hang on the track entry of the animation just started.
 */
#include "foundation/widgets/PlayerAvatar.h"

#include "engine/scene/Stage.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(PlayerAvatar);

void PlayerAvatar::loadSkin(int avatarId) {
    skeletonView->setSkin("char_" + std::to_string(avatarId));
    skeletonView->setToSetupPose();
}

void PlayerAvatar::playAnim(PlayerAnim anim, Playback playback, std::function<void()> animEndCallback,
                            std::function<void()> animEventCallback) {
    AnimationState& state = skeletonView->state;
    TrackEntry& entry = state.setAnimation(0, enumName(anim), playback);
    if (anim != _idleAnim) {
        entry.onEnd.connect(*this, std::move(animEndCallback));
        entry.onEvent.connect(*this, [pending = std::move(animEventCallback)](const std::string&) mutable {
            // The callback is emptied before it is called, so a later event, or one raised during
            // the call, finds nothing to run.
            if (const auto first = std::exchange(pending, nullptr))
                first();
        });
    }
    // The idle animation is chosen now, not when this one ends, so changeIdleAnim has to come
    // before playAnim to count.
    if (playback == Playback::Once)
        state.addAnimation(0, enumName(_idleAnim), Playback::Loop);
}

void PlayerAvatar::playRandomAnim() {
    using enum PlayerAnim;
    constexpr PlayerAnim kChoices[] = {WaitingIdle, Win, Draw, Versus, U_Idle, Lose};
    playAnim(stage().effectsRandom.pick(kChoices));
}

} // namespace spotkick::view
