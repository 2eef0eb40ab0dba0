/*
 * Keeps four tinted copies of a player's avatar in a loop: each is put where the player is, fades
 * out, and is then put at the player's new place. show() starts the loop and hide() destroys the
 * copies.
 */
#include "match/view/PlayerAvatarTrailEffect.h"

#include "engine/layout/Layout.h"
#include "match/rules/Player.h"

namespace spotkick::view {
namespace {

constexpr int sampleCount = 4;
constexpr float sampleFadeDuration = 0.4f;
// 0.4 s shared by 4 copies makes 0.1 s, so their first fades start after 0, 0.1, 0.2 and 0.3 s.
constexpr float sampleStartDuration = sampleFadeDuration / sampleCount;
constexpr float kStartOpacity = 0.6f;
constexpr Color kTint = Color::rgb(0xFFE58A);

} // namespace

SPOTKICK_COMPONENT(PlayerAvatarTrailEffect);

void PlayerAvatarTrailEffect::show(const game::Player& player) {
    // Removes the copies of an earlier boost, which would otherwise stay beside the new ones.
    hide();
    target = &player;
    for (int i = 0; i < sampleCount; ++i) {
        MatchAvatar& item = loadLayout<MatchAvatar>("view/piece/match/Footballer", *player.node().parent());
        // First among its siblings, a copy is drawn behind the players.
        item.node().setSiblingIndex(0);
        item.clr = kTint;
        item.loadSkin(player.avatarId);
        _items.push_back(&item);
        updateSample(item, sampleStartDuration * i);
    }
}

void PlayerAvatarTrailEffect::hide() {
    for (const MatchAvatar* item : std::exchange(_items, {}))
        item->node().destroy();
}

void PlayerAvatarTrailEffect::updateSample(MatchAvatar& item, float startDelay) {
    Node& ghost = item.node();
    ghost.setPosition(target->position());
    ghost.setRotation(target->node().rotation());
    // An invisible player leaves no trail to be found by.
    ghost.opacity = kStartOpacity * target->node().opacity * target->effects->vanishing->body->opacity;
    // The delay counts for the first round only; later rounds follow at once, and the copies stay
    // staggered.
    tween::fade(ghost, 0, sampleFadeDuration).delay(startDelay).onComplete([this, &item] { updateSample(item, 0); });
}

} // namespace spotkick::view
