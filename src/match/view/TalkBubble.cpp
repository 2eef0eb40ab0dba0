/*
 * Keeps an emoji bubble over one player's head and hides each emoji after four seconds. follow()
 * must come before talk() and the first update(), since both read the player.
 */
#include "match/view/TalkBubble.h"

#include "match/rules/Team.h"
#include "online/commands/NetworkCMDManager.h"

namespace spotkick::view {
namespace {

constexpr Vec2 kAboveHead{0, 150};
constexpr float kTalkSeconds = 4;
constexpr tween::Punch kPop{.amount = {0.3f, 0.3f}, .vibrato = 6};

} // namespace

SPOTKICK_COMPONENT(TalkBubble);

void TalkBubble::follow(const game::Player& player) {
    _player = &player;
    setActive(true);
}

void TalkBubble::update(float) {
    // Bubble and player may have different parents, so the position goes through global
    // coordinates.
    node().setPosition(node().parent()->toLocal(_player->node().globalPosition()) + kAboveHead);
}

void TalkBubble::talk(int wordId) {
    img->setPicture("emoji/" + std::to_string(wordId));
    bubble->setActive(true);
    // Ends a pop still under way, so that the new one starts from the normal size.
    tween::finishAll(*bubble);
    tween::punchScale(*bubble, kPop);
    // Without this, an emoji sent 3 s after another would vanish after 1 s, on the older one's
    // timer.
    cancelTimers();
    after(kTalkSeconds, [this] { bubble->setActive(false); });
    // The rival's emoji come through here as well and must not be sent back.
    if (_player->team->isUserTeam)
        net::NetworkCMDManager::CmdTalkBubble(wordId);
}

} // namespace spotkick::view
