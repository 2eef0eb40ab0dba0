/*
 * Queues two button steps and a closing line, and offers the tour on the main screen only while
 * the match count is zero.
 */
#include "tutorial/tours/OnlinePlaySequence.h"

namespace spotkick::tutorial {

using enum GuideLocation;

void OnlinePlaySequence::createActions() {
    id = "OnlinePlaySequence";
    add({onScreen("buttons/playBtn"), LowerLeft, "TUTO_SEQ_ONLINE_MATCH_0"});
    add({onScreen("startBtn"), UpperRight, "TUTO_SEQ_ONLINE_MATCH_1"});
    addClosingLine();
}

bool OnlinePlaySequence::isAvailable() {
    return isDueOnMainScreen() && matchCount() == 0;
}

} // namespace spotkick::tutorial
