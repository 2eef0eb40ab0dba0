#pragma once

#include "shell/Tours.h"
#include "tutorial/tours/BaseTutorialSequence.h"
#include "tutorial/tours/Spotlight.h"

namespace spotkick::view {
class BasePopup;
}

namespace spotkick::tutorial {

/// The layer above all views in which the tours run. It chooses, starts and ends them, one at a time.
class TutorialSequenceManager : public Component, public shell::Tours {
public:
    enum class Outcome { Complete, Cancelled };

    /// Builds the layer and registers the tours, unless that has been done.
    static void init();
    /// Once `init` has run.
    static TutorialSequenceManager& current() { return static_cast<TutorialSequenceManager&>(instance()); }

    Child<Spotlight> spotlight{this, "spotlight"};
    Child<Button> skipTutorialBtn{this, "skipTutorialBtn"};
    BaseTutorialSequence* activeSequence = nullptr;

    void cancelSequence();
    /// The closing line has begun: there is nothing left to skip.
    void stopOfferingSkip() { offersSkip = false; }
    void cancelWithError(std::string_view reason);
    void sequenceFinish(Outcome outcome);

private:
    void awake() override;
    bool hasActiveTour() const override { return activeSequence != nullptr; }
    bool canStart(std::string_view id) const override;
    bool hasFinished(std::string_view id) const override;
    void startFirstAvailable() override;
    void startById(std::string_view id) override;
    void takeNextStep() override;

    template <class... Sequences>
    void registerSequences();
    BaseTutorialSequence* getAvailableTutorial() const;
    BaseTutorialSequence* getTutorialById(std::string_view id) const;
    void startTutorial(BaseTutorialSequence* sequence);
    void tutorialFailCheck();
    void askToSkip();
    void update(float dt) override;
    /// Puts the skip button where it hides neither these parts of the tour nor a control or text of the views below.
    void placeSkipButton(const std::vector<Rect>& tourParts);

    /// In the order of their priority.
    std::vector<std::unique_ptr<BaseTutorialSequence>> sequences;
    Handle<view::BasePopup> skipQuestion;
    /// Until the closing line.
    bool offersSkip = false;
};

} // namespace spotkick::tutorial
