#include "tutorial/tours/BaseTutorialSequence.h"

#include "core/Log.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "tutorial/tours/TutorialSequenceManager.h"

namespace spotkick::tutorial {
namespace {

using view::BasePopup;
using view::BaseScreen;

constexpr float kClosingDelay = 0.5f;
constexpr float kClosingSeconds = 2.5f;
constexpr float kOutroSeconds = 1;

/// Ends the bounce with which a view arrives, so that its controls are copied at their true size.
void bringToRest(const Component* view) {
    if (!view)
        return;
    tween::finishAll(view->node());
    view->node().setScale(1);
}

} // namespace

bool BaseTutorialSequence::isFinished() const {
    return UserSettings::instance().tutorialSequences().find(id) != std::string::npos;
}

bool BaseTutorialSequence::isDueOnMainScreen() const {
    return !isFinished() && BaseScreen::isCurrent(view::ScreenType::Main);
}

int BaseTutorialSequence::matchCount() {
    return model::ownTeam().stats.matchCount;
}

void BaseTutorialSequence::add(Focus focus) {
    add([this, focus = std::move(focus)] { focusOn(focus); });
}

void BaseTutorialSequence::addClosingLine(std::string speakKey) {
    add([this, speakKey = std::move(speakKey)] { manager->run(sequenceEnd(speakKey)); });
}

void BaseTutorialSequence::start() {
    currIndex = -1;
    next();
}

void BaseTutorialSequence::next() {
    waiting = false;
    log::info("BaseTutorialSequence next, currIndex: {}", ++currIndex);
    if (currIndex >= std::ssize(actions))
        return manager->sequenceFinish(TutorialSequenceManager::Outcome::Complete);
    manager->spotlight->clear();
    manager->spotlight->blockTouches();
    manager->run(takeStep());
}

Routine BaseTutorialSequence::takeStep() {
    // A view that the last tap has opened fills itself in its first frame.
    co_await nextFrame();
    co_await endOfFrame();
    bringToRest(BaseScreen::currentScreen());
    bringToRest(BasePopup::getLastPopup());
    actions[currIndex]();
}

void BaseTutorialSequence::focusOn(Focus focus) {
    const auto entrance = currIndex == 0 ? Spotlight::Entrance::CoachComesIn : Spotlight::Entrance::CoachIsThere;
    manager->spotlight->show(focus, entrance, [this, focus] { tapped(focus); });
}

static std::optional<view::PopupType> topPopupType() {
    const BasePopup* top = BasePopup::getLastPopup();
    return top ? std::optional(top->popupType) : std::nullopt;
}

void BaseTutorialSequence::tapped(const Focus& focus) {
    topPopupAtTap = topPopupType();
    const Node* target = focus.button ? focus.button() : focus.control();
    Button* button = target && focus.onTap != OnTap::JustGoOn ? target->get<Button>() : nullptr;
    // Before the press, which may already report that it is done, or fail and cancel the tour.
    if (button && focus.onTap == OnTap::PressAndWait) {
        manager->spotlight->clear();
        waiting = true;
    } else {
        next();
    }
    if (button)
        button->click();
}

Routine BaseTutorialSequence::sequenceEnd(std::string speakKey) {
    manager->spotlight->clear();
    manager->stopOfferingSkip();
    // The bag that the last tap opened has the stage to itself until it has been opened.
    while (BasePopup::getPopupByType(view::PopupType::Chest))
        co_await nextFrame();
    TutorialGuide& guide = *manager->spotlight->guide;
    guide.setActive(true);
    guide.show(GuideLocation::Unchanged, speakKey, kClosingDelay, Mood::Smiling);
    // Nor does he hide the popup that the last tap opened.
    if (const BasePopup* top = BasePopup::getLastPopup(); top && topPopupType() != topPopupAtTap)
        guide.standClearOf(readableParts(top->node()));
    co_await seconds(kClosingSeconds);
    guide.showOutroAnim();
    co_await seconds(kOutroSeconds);
    next();
}

} // namespace spotkick::tutorial
