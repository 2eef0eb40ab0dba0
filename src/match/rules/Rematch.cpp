#include "match/rules/Rematch.h"

#include "core/Log.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "match/rules/Match.h"
#include "online/commands/NetworkCMDManager.h"
#include "online/rooms/NetClientManager.h"
#include "screens/social/season/SeasonScreen.h"

namespace spotkick::game {

namespace {

/// Two who press Rematch at the same moment both want it, whoever's request comes first: the question waits this long
/// for the player's own press, which may come a little after the rival's request. Real seconds.
constexpr float kTogetherSeconds = 1;

} // namespace

SPOTKICK_COMPONENT(Rematch);

void Rematch::sendRematchRequest() {
    log::info("Match sendRematchRequest");
    net::NetworkCMDManager::CmdRematchRequest();
    recordWish(userWishes);
}

void Rematch::rematchRequestReceived() {
    log::info("Match rematchRequestReceived");
    const bool isRematchReqSentOrGot = userWishes || rivalWishes;
    recordWish(rivalWishes);
    if (!isRematchReqSentOrGot)
        spotkick::after(
            *this, kTogetherSeconds, [this] { askUnlessPressed(); }, Clock::Real);
}

void Rematch::askUnlessPressed() {
    if (userWishes || !rivalWishes)
        return;
    question = view::askQuestion(Translate("REMATCH_REQUEST"), *this, [this] { accept(); });
    question->closeBtn->setActive(false);
    question->noBtn->onClick.connect(*this, [] { net::NetworkCMDManager::CmdRematchReject(); });
}

void Rematch::accept() {
    // The back end pays nothing for a season match begun without energy.
    if (Match::isFriendlyMatch() || view::energyControl())
        sendRematchRequest();
    else
        net::NetworkCMDManager::CmdRematchReject();
}

void Rematch::rivalLeft() {
    rivalWishes = false;
    if (question)
        question->remove();
}

void Rematch::recordWish(bool& wish) {
    if (!std::exchange(wish, true) && userWishes && rivalWishes)
        net::NetClientManager::instance().rematch();
}

} // namespace spotkick::game
