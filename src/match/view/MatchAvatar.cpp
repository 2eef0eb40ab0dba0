/*
 * Plays a footballer's animations on track 0 of a skeleton and puts on its skin. The tint is
 * applied only in loadSkin, so clr has to be set before that call.
 */
#include "match/view/MatchAvatar.h"

namespace spotkick::view {
namespace {

std::string_view nameOf(MatchAvatar::Anim anim) {
    // Indexed by the enum's value, so the names must keep the order of Anim.
    constexpr std::string_view kNames[] = {"idle", "run", "Shoot", "slide"};
    return kNames[static_cast<size_t>(anim)];
}

} // namespace

SPOTKICK_COMPONENT(MatchAvatar);

void MatchAvatar::loadSkin(int avatarId) {
    skeletonView->setSkin("char_" + std::to_string(avatarId));
    skeletonView->setToSetupPose();
    skeletonView->color = clr;
}

bool MatchAvatar::isPlaying(Anim anim) const {
    return skeletonView->state.isPlaying(nameOf(anim));
}

void MatchAvatar::playAnim(Anim anim, Playback playback, PlayOptions options) {
    // A request ignored here drops its callbacks too.
    if (!options.forceStart && isPlaying(anim))
        return;
    TrackEntry& entry = skeletonView->state.setAnimation(0, nameOf(anim), playback);
    // Compared with the current idle choice: after changeIdleAnim(Anim::run), callbacks given for
    // run are ignored.
    if (anim != _idleAnim) {
        entry.onEnd.connect(std::move(options.animEndCallback));
        if (options.animEventCallback)
            entry.onEvent.connect([call = std::move(options.animEventCallback)](const std::string&) { call(); });
    }
    if (playback == Playback::Once)
        skeletonView->state.addAnimation(0, nameOf(_idleAnim), Playback::Loop);
}

} // namespace spotkick::view
