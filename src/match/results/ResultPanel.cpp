/*
 * Derives the verdict from the two scores and fills in what the result panels share. A derived
 * `start` calls `showResult` first, which sets up both team panels, the leave button and the
 * signals for a departed rival and a rejected rematch; both signals raise the same bubble. The
 * match is fetched from the surrounding screen on each use, not stored.
 */
#include "match/results/ResultPanel.h"

#include "foundation/audio/AudioEffects.h"
#include "foundation/ui/NotifBar.h"
#include "match/rules/Rematch.h"
#include "match/view/MatchScreen.h"
#include "screens/collection/stadium/StadPopup.h"
#include "screens/collection/stadium/StadStand.h"

namespace spotkick::view {

using model::MatchOutcome;

MatchOutcome ResultPanel::outcome() const {
    // A score of 3 to 1 leads by 2 and is a win, 0 to 2 gives -2 and a loss, and 0 is a draw.
    const int lead = match().getMyTeam().score() - match().getMyRival().score();
    return lead > 0 ? MatchOutcome::Win : lead < 0 ? MatchOutcome::Lost : MatchOutcome::Draw;
}

game::Match& ResultPanel::match() const {
    return MatchScreen::of(*this).match();
}

void ResultPanel::showResult(VerdictColors colors) {
    const auto announce = [this](const char* key, Color color, const char* banner, audio::Audio& sound) {
        matchResultTxt->setText(TranslateUpper(key));
        matchResultTxt->color = color;
        scoreBannerImg->setPicture(banner);
        sound.play();
    };
    audio::AudioEffects& sounds = audio::effects();
    if (outcome() == MatchOutcome::Win) {
        sounds.FansWin.play();
        announce("YOU_WIN", colors.win, "ui/card_purple", sounds.MatchEndWin);
    } else if (outcome() == MatchOutcome::Draw) {
        announce("DRAW", {}, "ui/card", sounds.MatchEndDraw);
    } else {
        announce("YOU_LOSE", colors.loss, "ui/card_navy", sounds.MatchEndLost);
    }
    confetti->setActive(outcome() == MatchOutcome::Win);

    myTeamPanel->init(match().getMyTeam());
    rivalTeamPanel->init(match().getMyRival());
    stadImg->setPicture(StadPopup::GetStadTexture(MatchScreen::of(*this).stadItem->id, StadPicture::Home));
    for (StadStand* stand : node().getAll<StadStand>())
        stand->showIdleEffect();
    leaveBtn->onClick.connect([this] { MatchScreen::of(*this).leaveMatch(); });
    match().onRivalLeft.connect(*this, &ResultPanel::showRivalLeftBubble);
    node().getInParents<game::Rematch>()->onRejected.connect(*this, &ResultPanel::showRivalLeftBubble);
}

void ResultPanel::showRivalLeftBubble() {
    // A repeated signal starts the three seconds afresh. The old tween must go and the scale
    // return to 1, because an earlier run shrinks the bubble to 0 yet leaves it active.
    tween::killAll(*rivalLeftBubble);
    rivalLeftBubble->setActive(true);
    rivalLeftBubble->setScale(1);
    tween::scale(*rivalLeftBubble, 0, 0.4f).delay(3);
}

void ResultPanel::requestRematch(CustomButton& button) const {
    // Disabled before the request goes out, and not enabled again here, so a second press cannot
    // repeat it.
    button.setInteractive(false);
    showNotice(Translate("REMATCH_REQUEST_SENT", escapeMarkup(match().getMyRival().info.name)));
    node().getInParents<game::Rematch>()->sendRematchRequest();
}

} // namespace spotkick::view
