#include "engine/layout/Attributes.h"
#include "match/view/MatchScreen.h"

namespace spotkick::tutorial {
namespace {

/// Keeps a ring or an arrow on a part of the match screen: `on` names the part, and `point` is a place in its space.
class LessonMark : public Component {
    void configure(const Attributes& attributes) override {
        attributes.read("on", path);
        attributes.read("point", point);
    }

    void onEnable() override {
        target = view::MatchScreen::of(*this).node().find(path);
        update(0);
    }

    void update(float) override {
        if (target)
            node().setGlobalPosition(target->toGlobal(point));
    }

    std::string path;
    Vec2 point;
    Handle<Node> target;
};

SPOTKICK_COMPONENT(LessonMark);

} // namespace
} // namespace spotkick::tutorial
