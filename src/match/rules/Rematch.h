#pragma once

#include "core/Signal.h"
#include "engine/scene/Component.h"

namespace spotkick::view {
class AlertPopup;
}

namespace spotkick::game {

/// The two sides' wishes for another match, which starts once both have asked.
class Rematch : public Component {
public:
    Signal<> onRejected;

    void sendRematchRequest();
    void rematchRequestReceived();
    void rematchRequestRejected() const { onRejected.emit(); }
    /// Withdraws the rival's wish, and the question about it.
    void rivalLeft();

private:
    void askUnlessPressed();
    void accept();
    void recordWish(bool& wish);

    bool userWishes = false;
    bool rivalWishes = false;
    Handle<view::AlertPopup> question;
};

} // namespace spotkick::game
