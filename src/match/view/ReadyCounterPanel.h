#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::game {
class Match;
}

namespace spotkick::view {

/// Says READY and GO before each kick-off; after a goal it first hails that and shows the score.
class ReadyCounterPanel : public Component {
public:
    void show(const game::Match& match);

private:
    void showGoal(const game::Match& match);
    Routine count(float readySeconds);
    void say(std::string word);

    Child<Text> counterTxt{this, "counterTxt"};
    Child<Text> goalTxt{this, "goalTxt"};
    Child<> goalBanner{this, "goalBanner"};
    Child<> goalCheer{this, "goalCheer"};
    Child<> scorePanel{this, "scorePanel"};
    Child<Text> myScoreTxt{this, "myScoreTxt"};
    Child<Text> rivalScoreTxt{this, "rivalScoreTxt"};
};

} // namespace spotkick::view
