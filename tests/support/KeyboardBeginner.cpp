/*
 * Plays a match like an unpractised person at the keyboard, through key events pushed into SDL's
 * queue. Each frame `update` records what is on the screen, and at random intervals `decide` acts
 * on a record from a moment ago. `steer` turns the wanted direction into arrow keys, and `hold`
 * remembers which keys are down so that they can be released when play stops.
 */
#include "tests/support/KeyboardBeginner.h"

#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "match/view/MatchScreen.h"

#include <SDL.h>

namespace spotkick::test {
namespace {

/// Further from its player than this, a ball on the screen is not at his feet.
constexpr float kAtFeet = 150;
/// Within this of the middle of the goal, the player counts as facing it.
constexpr float kFacingGoalDegrees = 30;
/// Carrying towards the goal: within this of the way there.
constexpr float kTowardsGoalDegrees = 60;
constexpr float kTapSeconds = 0.08f;
constexpr float kEighthOfATurn = 45;

// Up is positive y. A diagonal is made of two keys held together.
constexpr std::pair<Vec2, SDL_Scancode> kArrows[] = {{{-1, 0}, SDL_SCANCODE_LEFT},
                                                     {{1, 0}, SDL_SCANCODE_RIGHT},
                                                     {{0, 1}, SDL_SCANCODE_UP},
                                                     {{0, -1}, SDL_SCANCODE_DOWN}};

float degreesBetween(Vec2 a, Vec2 b) {
    // Clamped because rounding can take the product of two unit vectors just past 1, for which
    // `acos` gives no number. The result has no sign and lies between 0 and 180.
    return toDegrees(std::acos(std::clamp(dot(a.normalized(), b.normalized()), -1.0f, 1.0f)));
}

} // namespace

// The key symbol is derived from the scancode, so readers of either find the same key. SDL copies
// the event into its queue, so a local one will do.
void sendKey(int scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    SDL_PushEvent(&event);
}

const game::Match& KeyboardBeginner::match() const {
    return view::MatchScreen::of(*this).match();
}

void KeyboardBeginner::start() {
    // By then the records reach back as far as the longest lag.
    nextDecision = stage().time() + kMostLag;
}

void KeyboardBeginner::onDisable() {
    letGo();
    // A tap whose release was still to come.
    sendKey(SDL_SCANCODE_SPACE, false);
}

void KeyboardBeginner::letGo() {
    // `hold` takes the key out of `held`, which ends the loop and rules out iterating over the
    // list.
    while (!held.empty())
        hold(held.back(), false);
}

void KeyboardBeginner::update(float) {
    const game::Match& game = match();
    const game::Player& me = game.getMyTeam().player();
    // Recorded even when the match is not in play, so there is a past to look at once it is.
    seen.push_back({.time = stage().time(),
                    .me = me.position(),
                    .myFacing = me.facing(),
                    .ball = game.ball->position(),
                    .rival = game.getMyRival().player().position()});
    // The newest record always stays, since `seenAgo` falls back on it.
    while (seen.size() > 1 && seen.front().time < stage().time() - 2 * kMostLag)
        seen.pop_front();

    if (!game.isPlaying()) {
        letGo();
        // Pushed on in each such frame, so the first decision comes one longest lag after play
        // begins, not on a view from before it.
        nextDecision = stage().time() + kMostLag;
        return;
    }
    if (stage().time() < nextDecision)
        return;
    nextDecision = stage().time() + random.range(kLeastSecondsBetweenDecisions, kMostSecondsBetweenDecisions);
    decide();
}

// Records run from old to new, and the first one not older than the wanted moment is taken. With
// records at 1.0, 1.1 and 1.2 s, looking back 0.15 s from 1.2 gives the one at 1.1.
const KeyboardBeginner::Sight& KeyboardBeginner::seenAgo(float seconds) const {
    const double when = stage().time() - seconds;
    const auto later = std::ranges::find_if(seen, [when](const Sight& sight) { return sight.time >= when; });
    return later == seen.end() ? seen.back() : *later;
}

void KeyboardBeginner::decide() {
    const Sight& sight = seenAgo(random.range(kLeastLag, kMostLag));
    const Vec2 goal = match().getMyTeam().player().rivalGoalSpot->localPosition;
    const float ballGap = distance(sight.ball, sight.me);
    // The ball must be near and also nearer to this player than to the rival: at 100 from him and
    // 80 from the rival, he still chases it.
    const bool carrying = ballGap < kAtFeet && ballGap < distance(sight.ball, sight.rival);
    if (!carrying) {
        hold(SDL_SCANCODE_LSHIFT, false);
        return steer(sight.ball - sight.me);
    }

    const Vec2 toGoal = goal - sight.me;
    if (degreesBetween(sight.myFacing, toGoal) < kFacingGoalDegrees && toGoal.length() < Config::gameSize.x / 2)
        tap(SDL_SCANCODE_SPACE);
    steer(toGoal);
    // Judged by where he faced, not by the keys just pressed, so the key is let go while he is
    // still turning round.
    hold(SDL_SCANCODE_LSHIFT, degreesBetween(sight.myFacing, toGoal) < kTowardsGoalDegrees);
}

void KeyboardBeginner::steer(Vec2 direction) {
    // No direction has no angle, so the keys stay as they are.
    if (direction == Vec2{})
        return;
    const float aimed = direction.angle() + random.range(-kUnsteadyDegrees, kUnsteadyDegrees);
    // An aim of 50 degrees is rounded to 45, whose parts are both about 0.71. Both pass the 0.5
    // below, so right and up are held. At 90 the sideways part is 0, and up is held alone.
    const Vec2 pressed = Vec2::fromAngle(std::round(aimed / kEighthOfATurn) * kEighthOfATurn);
    for (const auto& [way, scancode] : kArrows)
        hold(scancode, dot(way, pressed) > 0.5f);
}

void KeyboardBeginner::hold(int scancode, bool down) {
    const auto found = std::ranges::find(held, scancode);
    // The key is already as wanted. Without this, each decision would send another press for a key
    // that is still down.
    if ((found != held.end()) == down)
        return;
    if (down)
        held.push_back(scancode);
    else
        held.erase(found);
    sendKey(scancode, down);
}

// Does not enter the key in `held`, so `letGo` knows nothing of it and `onDisable` has to release
// it separately.
void KeyboardBeginner::tap(int scancode) {
    sendKey(scancode, true);
    after(kTapSeconds, [scancode] { sendKey(scancode, false); });
}

} // namespace spotkick::test
