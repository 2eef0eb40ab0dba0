#pragma once

#include "engine/controls/Button.h"
#include "tutorial/tours/Focus.h"

namespace spotkick::tutorial {

/// Dims the window, and shows a glowing copy of one control above the shade while the coach talks about it.
class Spotlight : public Component {
public:
    enum class Entrance { CoachComesIn, CoachIsThere };

    Child<TutorialGuide> guide{this, "guide"};
    /// The lit control has gone, and nothing has taken its place.
    Signal<> onControlLost;
    /// The control is lit and the coach stands by it; gives the part of the window that they take.
    Signal<const std::vector<Rect>&> onLit;

    void show(Focus what, Entrance entrance, std::function<void()> onTap);
    void blockTouches() { dimImg->node().catchesTouches = true; }
    /// Leaves nothing on view, and the screen below usable.
    void clear();

private:
    void update(float dt) override;
    Routine lightUp(Entrance entrance, std::function<void()> onTap);
    void follow(const Node& control);

    Child<Image> dimImg{this, "dimImg"};
    Child<> copyHolder{this, "copyHolder"};
    Child<> glow{this, "glow"};
    Child<> arrow{this, "arrow"};
    Child<Button> nextBtn{this, "nextBtn"};
    Focus focus;
    Handle<Node> copy;
};

} // namespace spotkick::tutorial
