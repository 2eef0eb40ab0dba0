#pragma once

#include "tutorial/TutorialGuide.h"
#include "tutorial/lessons/TutorialStep.h"

namespace spotkick::game {
class Team;
}

namespace spotkick::tutorial {

/// Turns a match against a bot into the tutorial: runs its lessons in order, and blows the whistle after the last.
class TutorialManager : public Component {
public:
    Child<TutorialGuide> tutorialGuide{this, "tutorialGuide"};

    /// Null before the first lesson, between two, and after the last.
    const TutorialStep* runningStep() const;
    void stepComplete();
    /// Lifts a part of the stadium above the shade that lies on the rest, or puts it back below.
    void highlight(Node& part) const { part.setParent(*tutorialContainer); }
    void dim(Node& part) const;

private:
    void start() override;
    void update(float dt) override;
    bool isCoachInTheWay() const;
    void clearThePitch() const;
    static void tame(game::Team& bot);
    void startFirstStep();
    Routine nextStepCoro();
    Routine tutorialComplete();

    /// It moves in among the parts of the stadium.
    Child<> tutorialContainer{this, "tutorialContainer"};
    Child<> blackOutImg{this, "blackOutImg"};
    std::vector<TutorialStep*> steps;
    size_t currStepIndex = 0;
};

} // namespace spotkick::tutorial
