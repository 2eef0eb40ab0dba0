/*
 * Turns what a player does into animation, sound and effects. init() ties it to its player and
 * sets the colours; from then on update() picks the avatar's animation from the player's state in
 * every frame, while the show methods add single events such as a shot or a slide.
 */
#include "match/view/PlayerEffects.h"

#include "engine/layout/Layout.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/ui/GameColors.h"
#include "match/rules/Match.h"
#include "match/view/Flash.h"

namespace spotkick::view {
namespace {

using Anim = MatchAvatar::Anim;

constexpr float kArrowWithBall = 90;
constexpr float kArrowWithoutBall = 30;
constexpr float kTraceAhead = 60;
constexpr float kDizzySeconds = 1;
/// The part of a boost during which its sound fades.
constexpr float kBoostFadeShare = 0.25f;

} // namespace

SPOTKICK_COMPONENT(PlayerEffects);

void PlayerEffects::init(const game::Player& owner) {
    player = &owner;
    avatar->clr = owner.clr;
    avatar->loadSkin(owner.avatarId);
    sideRing->color = owner.team->isUserTeam ? GameColors::GemBlue : GameColors::Red;
    placeShootArrow();
}

void PlayerEffects::start() {
    // Only a user who steers the player by hand gets the arrow; a user's team played by the AI
    // does not.
    shootArrow->setActive(player->team->isUserTeam && !player->team->isAITeam);
}

void PlayerEffects::update(float) {
    // Turning these back by the player's own rotation keeps them upright on screen.
    for (Node* upright : {warningTrans.get(), freezeEffect.get(), fireShootPowerupEffect.get()})
        upright->setRotation(-player->node().rotation());

    // The shot is played to its end before running, sliding or idling may replace it.
    if (avatar->isPlaying(Anim::Shoot))
        return;
    if (player->isFastMoving && !player->disableMoving)
        return avatar->playAnim(Anim::slide, Playback::Once);
    const bool runs = !player->disableMoving && (player->isMoving() || player->isTransporting);
    avatar->playAnim(runs ? Anim::run : Anim::idle, Playback::Loop);
}

// Looks at the ball only at the moment of the call, so it has to be called again when the player
// gains or loses the ball.
void PlayerEffects::placeShootArrow() {
    shootArrow->setPosition({player->hasBall() ? kArrowWithBall : kArrowWithoutBall, 0});
}

void PlayerEffects::showShot() {
    audio::effects().Shoot.play();
    avatar->playAnim(Anim::Shoot, Playback::Once);
}

void PlayerEffects::showSlide(float seconds) {
    audio::effects().Slide.play();
    // The trace is a child of the pitch and not of the player, so it stays where the slide began.
    Node& trace = loadLayout("view/matcheffects/slideTrace", player->match().pitch->node());
    trace.setPosition(player->position() + player->facing() * kTraceAhead);
    trace.setRotation(player->node().rotation());
    flash(*sprintEffect, seconds);
}

void PlayerEffects::showBoost(bool on) {
    audio::Audio& sound = audio::effects().BoostUsed;
    if (!on) {
        avatarTrailEffect->hide();
        return sound.stop();
    }
    avatarTrailEffect->show(*player);
    // The fade fills the last quarter of the boost: one of 4 s fades for 1 s, starting at 3 s.
    sound.fadeOutSeconds = player->boostDurationTime * kBoostFadeShare;
    sound.fadeOutStartTime = player->boostDurationTime - sound.fadeOutSeconds;
    sound.play();
}

void PlayerEffects::showDizzy() {
    flash(*dizzyEffect, kDizzySeconds);
}

} // namespace spotkick::view
