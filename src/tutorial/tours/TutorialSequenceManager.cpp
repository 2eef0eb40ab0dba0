#include "tutorial/tours/TutorialSequenceManager.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/UserSettings.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/UiRoot.h"
#include "foundation/widgets/TextLocalizer.h"
#include "online/ServerConnector.h"
#include "screens/home/levels/LevelupPanel.h"
#include "tutorial/tours/AvatarUpgradeSequence.h"
#include "tutorial/tours/ChestOpenSequence.h"
#include "tutorial/tours/EnergyDrinkSequence.h"
#include "tutorial/tours/LevelRewardSequence.h"
#include "tutorial/tours/OnlinePlaySequence.h"
#include "tutorial/tours/PowerupSequence.h"
#include "tutorial/tours/ShopSequence.h"
#include "tutorial/tours/UserProfileSequence.h"

namespace spotkick::tutorial {

namespace {

/// From the window's edge. Stage units.
constexpr float kSkipMargin = 24;
/// The steps by which the skip button looks for room.
constexpr float kSkipSlide = 24;
/// What hiding each thing costs the skip button's place: the lit control or the coach, a control, a text or an icon.
constexpr int kTourPartCost = 10000;
constexpr int kControlCost = 100;
constexpr int kTextCost = 1;

} // namespace

SPOTKICK_COMPONENT(TutorialSequenceManager);

static const Scene scene{"Tour",
                         [] {
                             TutorialSequenceManager::init();
                             view::openScreen(view::ScreenType::Main);
                             shell::Tours::startUnlessFinished("OnlinePlaySequence");
                         },
                         3};

void TutorialSequenceManager::init() {
    if (!exists())
        loadLayout("view/overlay/Tours", *view::UiRoot::instance().overlayContainer);
}

template <class... Sequences>
void TutorialSequenceManager::registerSequences() {
    (sequences.push_back(std::make_unique<Sequences>()), ...);
    for (const auto& sequence : sequences) {
        sequence->manager = this;
        sequence->createActions();
    }
}

void TutorialSequenceManager::awake() {
    registerSequences<ChestOpenSequence, AvatarUpgradeSequence, OnlinePlaySequence, UserProfileSequence, ShopSequence,
                      LevelRewardSequence, EnergyDrinkSequence, PowerupSequence>();
    skipTutorialBtn->onClick.connect(*this, &TutorialSequenceManager::askToSkip);
    spotlight->onLit.connect(*this, &TutorialSequenceManager::placeSkipButton);
    spotlight->onControlLost.connect([this] { cancelWithError("focus item not found!!"); });
    net::backEnd().onRequestFailed.connect(*this, &TutorialSequenceManager::tutorialFailCheck);
    // The screens are built anew in the new language; this overlay stays, and so translates its button again.
    LocalizationManager::instance().onLocalChanged.connect(*this, [this] {
        for (view::TextLocalizer* label : skipTutorialBtn->node().getAll<view::TextLocalizer>())
            label->updateText(label->key, label->args);
    });
}

BaseTutorialSequence* TutorialSequenceManager::getAvailableTutorial() const {
    const auto found = std::ranges::find_if(sequences, &BaseTutorialSequence::isAvailable);
    return found == sequences.end() ? nullptr : found->get();
}

BaseTutorialSequence* TutorialSequenceManager::getTutorialById(std::string_view id) const {
    const auto found = std::ranges::find(sequences, id, &BaseTutorialSequence::id);
    return found == sequences.end() ? nullptr : found->get();
}

bool TutorialSequenceManager::canStart(std::string_view id) const {
    BaseTutorialSequence* sequence = getTutorialById(id);
    return sequence && sequence->isAvailable();
}

bool TutorialSequenceManager::hasFinished(std::string_view id) const {
    const BaseTutorialSequence* sequence = getTutorialById(id);
    return sequence && sequence->isFinished();
}

void TutorialSequenceManager::startFirstAvailable() {
    log::info("checkAndStartTutorial");
    if (!activeSequence && !view::LevelupPanel::showing())
        startTutorial(getAvailableTutorial());
}

void TutorialSequenceManager::startById(std::string_view id) {
    startTutorial(getTutorialById(id));
}

void TutorialSequenceManager::startTutorial(BaseTutorialSequence* sequence) {
    if (!sequence)
        return;
    log::info("startTutorial, id: {}", sequence->id);
    UserSettings::instance().addToTutorialSequences(sequence->id);
    activeSequence = sequence;
    offersSkip = true;
    skipTutorialBtn->setActive(true);
    node().bringToFront();
    setActive(true);
    sequence->start();
}

void TutorialSequenceManager::update(float) {
    // A bag that opens while the tour waits has a skip button of its own.
    skipTutorialBtn->setActive(offersSkip && !view::BasePopup::getPopupByType(view::PopupType::Chest));
}

void TutorialSequenceManager::placeSkipButton(const std::vector<Rect>& tourParts) {
    // Each with what hiding it costs.
    std::vector<std::pair<Rect, int>> taken;
    for (const Rect& part : tourParts)
        taken.emplace_back(part, kTourPartCost);
    // A list's rows come into sight with a drag, as they do from under the coach.
    const auto keepOff = [&](const Node& shown, int cost) {
        if (isReadable(shown) && shown.getInParents<TutorialSequenceManager>() != this)
            taken.emplace_back(shown.globalRect(), cost);
    };
    const view::UiRoot& ui = view::UiRoot::instance();
    // A popup shades the screen behind it, and that popup is what the player reads.
    const Node* front = ui.popups.empty() ? ui.screenContainer.get() : &ui.popups.back()->node();
    for (const Node* layer :
         std::initializer_list<const Node*>{front, ui.popoverContainer.get(), ui.overlayContainer.get()}) {
        for (const Button* control : layer->getAll<Button>())
            keepOff(control->node(), kControlCost);
        for (const Text* text : layer->getAll<Text>()) {
            if (!text->text().empty())
                keepOff(text->node(), kTextCost);
        }
        for (const Image* image : layer->getAll<Image>()) {
            if (isIcon(*image))
                keepOff(image->node(), kTextCost);
        }
    }
    Node& button = skipTutorialBtn->node();
    const Vec2 pivotFromCentre = button.globalPosition() - button.globalRect().centre();
    const Rect window = node().globalRect();
    const Vec2 size = button.globalRect().size();
    // Where there is no room at all, it hides a text rather than a control, and never a part of the tour.
    const auto costOf = [&](const Rect& place) {
        int sum = 0;
        for (const auto& [area, cost] : taken) {
            if (!area.intersection(place).empty())
                sum += cost;
        }
        return sum;
    };
    // Along the top edge from its home in the top right corner, then along the bottom edge, then row by row.
    std::vector<float> rows{kSkipMargin, window.size().y - kSkipMargin - size.y};
    for (float fromTop = kSkipMargin + kSkipSlide; fromTop + size.y < window.size().y; fromTop += kSkipSlide)
        rows.push_back(fromTop);
    Rect best{window.max - Vec2::all(kSkipMargin) - size, window.max - Vec2::all(kSkipMargin)};
    int leastCost = costOf(best);
    for (const float fromTop : rows) {
        for (float fromRight = kSkipMargin; fromRight + size.x <= window.size().x && leastCost > 0;
             fromRight += kSkipSlide) {
            const Vec2 corner{window.max.x - fromRight - size.x, window.max.y - fromTop - size.y};
            const Rect place{corner, corner + size};
            if (const int cost = costOf(place); cost < leastCost) {
                leastCost = cost;
                best = place;
            }
        }
    }
    button.setGlobalPosition(best.centre() + pivotFromCentre);
}

void TutorialSequenceManager::takeNextStep() {
    if (activeSequence->isWaiting())
        activeSequence->next();
}

void TutorialSequenceManager::askToSkip() {
    skipQuestion = view::askQuestion(Translate("TUTO_SKIP_SURE"), *this, [this] { cancelSequence(); });
    skipQuestion->node().setParent(node());
}

void TutorialSequenceManager::tutorialFailCheck() {
    if (activeSequence)
        log::info("tutorialFailCheck, id: {}", activeSequence->id);
    cancelSequence();
}

void TutorialSequenceManager::cancelSequence() {
    if (activeSequence)
        log::info("cancelSequence, id: {}", activeSequence->id);
    sequenceFinish(Outcome::Cancelled);
}

void TutorialSequenceManager::cancelWithError(std::string_view reason) {
    if (activeSequence)
        log::error("cancelSequence, id: {}, reason: {}", activeSequence->id, reason);
    sequenceFinish(Outcome::Cancelled);
}

void TutorialSequenceManager::sequenceFinish(Outcome outcome) {
    stopRoutines();
    const BaseTutorialSequence* finished = std::exchange(activeSequence, nullptr);
    if (!finished)
        return;
    const bool isComplete = outcome == Outcome::Complete;
    if (isComplete)
        AnalyticsManager::TutorialComplete(finished->id);
    log::info("sequenceFinish, id: {}, isComplete: {}", finished->id, isComplete ? "True" : "False");
    // Hidden with the layer, an open question would block the screen for good.
    if (skipQuestion)
        skipQuestion->remove();
    spotlight->clear();
    setActive(false);
}

} // namespace spotkick::tutorial
