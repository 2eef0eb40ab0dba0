/*
 * Shows what happens to one team's goal: the net, confetti and bulge when it concedes, the changes
 * of width, and a warning while its own player stands in its penalty area. init has to come before
 * the first GOAL state, which reads the owner unchecked, whereas fixedUpdate simply waits for it.
 */
#include "match/view/GoalPost.h"

#include "foundation/audio/AudioEffects.h"
#include "match/rules/Match.h"

#include <fmt/format.h>

namespace spotkick::view {
namespace {

using enum model::MatchStateEnum;

constexpr float kResizeSeconds = 0.5f;
constexpr float kRestoreSeconds = 0.4f;
constexpr tween::Punch kNetBulge{.amount = {0.06f, 0.3f}, .seconds = 0.8f, .vibrato = 7};

} // namespace

SPOTKICK_COMPONENT(GoalPost);

void GoalPost::init(game::Team& defender, int stadId) {
    ownerTeam = &defender;
    img->setPicture(fmt::format("stad/{}_goal", stadId));
}

void GoalPost::onMatchStateChanged(model::MatchStateEnum newState) {
    // A joiner's ball may still be on its way, so the goal is known by who kicks off next.
    const bool conceded = newState == GOAL && &ownerTeam->match().starterTeam() == ownerTeam;
    // Any other state, and a goal at the far end, takes the net cloth away.
    showNetEffect(conceded || newState == STARTING);
    if (!conceded)
        return;
    audio::effects().GoalNet.play();
    goalConfetti->play();
    // Completing a bulge that is still running returns the picture to its resting scale, so the
    // new one does not build on a distorted size.
    tween::finishAll(img->node());
    tween::punchScale(img->node(), kNetBulge);
}

void GoalPost::resize(float widthScale) {
    scaleEffect->setActive(true);
    shutters->setActive(widthScale < 1);
    // This also drops a running restore, whose completion would switch scaleEffect off under the
    // new size.
    tween::killAll(*frame);
    tween::scale(*frame, {widthScale, 1}, kResizeSeconds);
}

void GoalPost::restoreSize() {
    restoreEffect->play();
    shutters->setActive(false);
    tween::killAll(*frame);
    tween::scale(*frame, 1, kRestoreSeconds).onComplete([this] { scaleEffect->setActive(false); });
}

void GoalPost::fixedUpdate() {
    if (!ownerTeam || ownerTeam->match().state == NONE)
        return;
    const game::Player& defender = ownerTeam->player();
    const bool inOwnArea = defender.currSpot->isPenalty() && defender.currSpot->ownerTeam == ownerTeam;
    warming->setActive(inOwnArea);
    defender.effects->warningTrans->setActive(inOwnArea);
}

} // namespace spotkick::view
