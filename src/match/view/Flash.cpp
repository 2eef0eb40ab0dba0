/*
 * Starts an effect over at 1.2 times its size and shrinks it to 1.
 */
#include "match/view/Flash.h"

#include "engine/scene/Node.h"

namespace spotkick::view {

Tween showSettling(Node& effect, float seconds) {
    constexpr float kOversize = 1.2f;
    // The completion of an earlier flash would otherwise hide the effect midway through this one.
    tween::killAll(effect);
    effect.setActive(false);
    effect.setActive(true);
    effect.setScale(kOversize);
    return tween::scale(effect, 1, seconds);
}

Tween flash(Node& effect, float seconds) {
    return showSettling(effect, seconds).onComplete([&effect] { effect.setActive(false); });
}

} // namespace spotkick::view
