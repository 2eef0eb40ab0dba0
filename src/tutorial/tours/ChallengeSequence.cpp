/*
 * Lights up the challenge button on the main screen, from the tenth match on, and ends with a
 * closing line of its own.
 */
#include "tutorial/tours/ChallengeSequence.h"

namespace spotkick::tutorial {

using enum GuideLocation;

constexpr int kLeastMatches = 10;

void ChallengeSequence::createActions() {
    id = "ChallengeSequence";
    add({onScreen("challengeBtn"), UpperRight, "TUTO_SEQ_CHALLENGE_0"});
    addClosingLine("TUTO_SEQ_CHALLENGE_2");
}

bool ChallengeSequence::isAvailable() {
    return isDueOnMainScreen() && matchCount() >= kLeastMatches;
}

void ChallengeSequence::showShareBtn() {
    focusOn({inPopup(view::PopupType::Challenge, "shareBtn"), UpperRight, "TUTO_SEQ_CHALLENGE_1"});
}

} // namespace spotkick::tutorial
