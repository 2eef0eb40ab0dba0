/*
 * Queues messages from missions, the inbox and showNotice, and slides them through the window one
 * at a time. addQue stores an item and calls show, which does nothing while the bar is busy.
 * Otherwise show takes the first item, moves the bar into view and lets slideOut take it away
 * after the item's lifetime. When the bar is out of view, slideOut frees it and calls show again,
 * which works through the queue.
 */
#include "foundation/ui/NotifBar.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"

namespace spotkick::view {
namespace {

constexpr Vec2 kSlide{0, 160};
constexpr Vec2 kMenuSize{1240, 140};
/// Fits between the stick and the boost button.
constexpr Vec2 kMatchSize{860, 140};
constexpr float kSlideSeconds = 0.4f;
constexpr float kInboxSeconds = 5;
/// Older messages were not sent while the player was here, and raise no banner.
constexpr int kFreshSeconds = 300;

/// The same place mirrored between the bottom and the top of the parent.
Placement upsideDown(Placement place) {
    // The exchange reads the old anchorMin while it sets the new anchorMax, so neither is lost:
    // anchors from 0 to 0.25 become 0.75 to 1.
    place.anchorMin.y = 1 - std::exchange(place.anchorMax.y, 1 - place.anchorMin.y);
    place.pivot.y = 1 - place.pivot.y;
    place.anchoredPosition.y = -place.anchoredPosition.y;
    return place;
}

} // namespace

SPOTKICK_COMPONENT(NotifBar);

void NotifBar::awake() {
    _atBottom = node().placement();
    _startPos = node().anchoredPosition();
    hideBtn->onClick.connect(*this, &NotifBar::hide);
}

void NotifBar::init() {
    auto& onMessageAdded = model::DataProxy::userState().inboxState.onMessageAdded;
    // Disconnecting first means that a second call to init does not announce each message twice.
    onMessageAdded.disconnect(*this);
    onMessageAdded.connect(*this, &NotifBar::announceMessage);
}

void NotifBar::announceStep(const model::Mission& mission, const model::MissionEvent& step) {
    // The step that completes the mission is left to announceMission, so one event does not raise
    // two banners.
    if (!mission.isCompleted() && step.isCompleted())
        addQue({Translate(mission.getEventTitle(step.index), step.totalCount)});
}

void NotifBar::announceMission(const model::Mission& mission) {
    if (mission.isCompleted())
        addQue({Translate(mission.titleTranslateKey())});
}

void NotifBar::announceMessage(const model::BaseInboxMessage& message) {
    if (!message.isNotif || message.sentTime < model::DataProxy::timeInSeconds() - kFreshSeconds)
        return;
    // The button may be tapped long after this call, so the callback keeps the key and looks the
    // message up again. If the message has gone by then, no signal is sent.
    const auto act = [this, key = message.key] {
        if (const auto* stillThere = model::DataProxy::userState().inboxState.getMessageById(key))
            onInboxAction.emit(*stillThere);
    };
    addQue({message.titleStr(), act, ToUpper(message.actionLabel()), kInboxSeconds, NotifBarQueItemType::Inbox});
}

void NotifBar::addQue(NotifBarQueItem item) {
    if (item.type != NotifBarQueItemType::Game && BaseScreen::isCurrent(ScreenType::Match))
        return;
    que.push_back(std::move(item));
    show();
}

void NotifBar::show() {
    if (_isBusy || que.empty())
        return;
    const NotifBarQueItem item = std::move(que.front());
    que.pop_front();
    _isBusy = true;

    const BaseScreen* screen = BaseScreen::currentScreen();
    const bool atTop = screen && screen->takesBannersAtTop();
    // Flips the stored layout placement, not the current one, so a banner at the top does not turn
    // the next one over again.
    node().setPlacement(atTop ? upsideDown(_atBottom) : _atBottom);
    // Read again because the rest position depends on the side just chosen; slideOut returns to
    // it.
    _startPos = node().anchoredPosition();
    node().setSize(BaseScreen::isCurrent(ScreenType::Match) ? kMatchSize : kMenuSize);
    txt->setText(item.str);
    actionBtn->onClick.clear();
    actionBtn->setActive(item.actionCallback != nullptr);
    actionBtn->txt->setText(item.actionButtonLabel);
    actionBtn->onClick.connect([this, action = item.actionCallback] {
        BasePopup::removeAll();
        action();
        hide();
    });

    tween::killAll(node());
    // The bar moves 160 units up from the bottom or down from the top.
    tween::moveAnchored(node(), _startPos + (atTop ? -kSlide : kSlide), kSlideSeconds)
        .onComplete([this, stay = item.lifeTime] { slideOut(stay); });
    audio::effects().StarUp.play();
}

void NotifBar::hide() {
    if (!_isBusy)
        return;
    // From here a further tap on the button does not run the action again while the bar slides
    // away.
    actionBtn->onClick.clear();
    // Ends the slide in, or the slide out still waiting for its delay, so that it does not compete
    // with the one started next.
    tween::killAll(node());
    slideOut(0);
}

void NotifBar::slideOut(float delay) {
    // A tap meant for the banner's button must not reach what it uncovers; the rest of the screen goes on answering,
    // and so do the match's controls.
    const auto quieten = [this] {
        if (!BaseScreen::isCurrent(ScreenType::Match))
            stage().input().ignoreNewTouchesIn(node().globalRect(), kSlideSeconds + kSettleSeconds);
    };
    // The bar stays busy until it has left the window, so a message added during the slide waits
    // its turn.
    tween::moveAnchored(node(), _startPos, kSlideSeconds).delay(delay).onStart(quieten).onComplete([this] {
        _isBusy = false;
        show();
    });
}

void showNotice(std::string text) {
    NotifBar::instance().addQue({std::move(text)});
}

} // namespace spotkick::view
