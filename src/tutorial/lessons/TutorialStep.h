#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::game {
class InputController;
class Match;
class Player;
} // namespace spotkick::game

namespace spotkick::view {
class MatchScreen;
}

namespace spotkick::tutorial {

class TutorialManager;

enum class TutorialStepType {
    Joystick,
    CaptureBall,
    Score,
    ScoreStrong,
    ScoreFree,
    Tackle,
    Powerup,
    Match,
    TackleRun,
    Move,
    Boost,
    TutorialEnd
};

/// One lesson of the tutorial match: once shown it sets the pitch up, and then watches for the player to pass it.
class TutorialStep : public Component {
public:
    TutorialStepType type = TutorialStepType::Joystick;
    /// For `Move`, the mark to reach.
    OptionalChild<> indicator{this, "indicator"};
    /// The goals scored of those that pass the lesson.
    OptionalChild<Text> goalsTxt{this, "goalsTxt"};

    /// A test for `ScoreStrong` that sets a missed shot up again. No lesson is passed by it.
    bool scoreStrongControl();

private:
    struct Lesson {
        const char* speakKey = nullptr;
        void (TutorialStep::*setUp)() = nullptr;
        bool (TutorialStep::*isPassed)() = nullptr;
    };

    void configure(const Attributes& attributes) override;
    void start() override;
    void update(float dt) override;
    const Lesson& lesson() const;

    void joystickSetup();
    void moveSetup();
    void captureBallSetup();
    void scoreSetup();
    void tackleSetup();
    void powerupSetup();
    void matchSetup();
    void boostSetup();
    void tutorialEndSetup();

    bool joystickControl();
    bool moveControl();
    bool captureBallControl();
    bool scoreControl();
    bool scoreFreeControl();
    bool tackleControl();
    bool powerupControl();
    bool matchControl();
    bool boostControl();
    bool tutorialEndControl();

    void giveBallToRival() const;
    bool hasShotMissed() const;
    TutorialManager& manager() const;
    view::MatchScreen& screen() const;
    game::Match& match() const;
    game::InputController& controls() const;
    /// With the bot steering the user's player (`--autoplay`) nobody presses the controls that a lesson waits for, so
    /// each lesson is shown for a while and then passed.
    bool demonstrated(float dt);
    game::Player& me() const;
    game::Player& rival() const;

    void showGoals();

    float shownSeconds = 0;
};

} // namespace spotkick::tutorial
