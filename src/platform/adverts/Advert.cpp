/*
 * Plays an advert placement as a timed card. Loading is a real-time delay that ends by setting a
 * flag, and showing spends that flag, builds the card under the stage's root and fills its bar
 * over five seconds. The card ends by its close button or when the bar is full, and both ways run
 * the same closure, which destroys the card and emits the closing signal.
 */
#include "platform/adverts/Advert.h"

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Child.h"
#include "engine/scene/Stage.h"

namespace spotkick::platform {
namespace {

constexpr float kLoadSeconds = 0.3f;
constexpr float kRunSeconds = 5;

/// The card itself: a bar that runs out, a way to follow it and a way to close it.
struct HouseCard : Component {
    Child<Image> ground{this, "ground"};
    Child<Image> bar{this, "bar"};
    Child<Button> visitBtn{this, "visitBtn"};
    Child<Button> closeBtn{this, "closeAdBtn"};
    Child<> rewardHint{this, "rewardHint"};
};

SPOTKICK_COMPONENT(HouseCard);

} // namespace

void Advert::load(AdRequest value) {
    request = std::move(value);
    // A call while an advert is loaded or loading only replaces the request; the running timer
    // keeps its time.
    if (loaded || loading.active())
        return;
    const auto arrive = [this] {
        loaded = true;
        onLoaded.emit();
    };
    loading = after(*this, kLoadSeconds, arrive, Clock::Real);
}

void Advert::discard() {
    loading.cancel();
    loaded = false;
}

void Advert::show() {
    // The flag is cleared as it is read, so one load gives one show, and a show without a load
    // emits nothing.
    if (!std::exchange(loaded, false))
        return;
    auto& card = loadLayout<HouseCard>("view/advert/HouseCard", stage().root());
    card.ground->color = Color::parse("#" + request.backgroundColor).value_or(Color{});
    card.rewardHint->setActive(kind == Kind::Rewarded);

    stage().input().ignoreTouchesFor(kSettleSeconds);
    const auto close = [&card, closed = guard([this] { onClosed.emit(); })]() mutable {
        // Where a second tap on the close button would land; the rest of the screen answers at once.
        const Node& closing = card.closeBtn->node();
        // The button's rectangle has to be read before the card that holds it is destroyed.
        stage().input().ignoreNewTouchesIn(closing.globalRect().grown(closing.touchMargin), kSettleSeconds);
        card.node().destroy();
        closed();
    };
    card.closeBtn->onClick.connect(close);
    card.visitBtn->onClick.connect(*this, [this] { onLeavingApplication.emit(); });
    tween::value(card, 0, 1, kRunSeconds, [&card](float watched) { card.bar->fill = watched; })
        .ease(Ease::Linear)
        .clock(Clock::Real)
        .onComplete(guard([this, close = close]() mutable {
            // The reward is emitted before closing, so listeners hear of it ahead of onClosed.
            if (kind == Kind::Rewarded)
                onRewarded.emit();
            close();
        }));
    onOpening.emit();
    onStarted.emit();
}

} // namespace spotkick::platform
