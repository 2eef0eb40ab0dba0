#include "foundation/ui/BasePopover.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/UiRoot.h"

namespace spotkick::view {

Node& BasePopover::container() {
    return *UiRoot::instance().popoverContainer;
}

void BasePopover::show(Vec2 pos, PopoverOptions options) {
    isShown = true;
    shownInFrame = stage().frame();
    UiRoot::instance().popoverBlackOutImg->setActive(options.showBlackOut);
    hangsFrom = options.isLocalPos ? pos : container().toLocal(pos);
    layOut();
}

void BasePopover::layOut() {
    const Rect room = container().rect();
    const Rect own = node().rect();
    Vec2 position = hangsFrom;
    for (const int axis : {0, 1})
        position[axis] =
            std::max(room.min[axis] - own.min[axis], std::min(position[axis], room.max[axis] - own.max[axis]));
    node().setPosition(position);
    // Its size is known once its frame's layout has run.
    if (stage().frame() == shownInFrame)
        guardOwnArea();
}

void BasePopover::update(float) {
    if (!isShown || stage().frame() == shownInFrame)
        return;
    for (const Touch& touch : stage().input().touches())
        if (touch.phase == TouchPhase::Began && !node().globalRect().contains(touch.position))
            return close();
}

void BasePopover::close() {
    guardOwnArea();
    UiRoot::instance().popoverBlackOutImg->setActive(false);
    node().destroy();
}

void BasePopover::guardOwnArea() const {
    // The second tap of the one that opened it, or of a tap on one of its buttons, lands here; elsewhere the screen
    // answers.
    stage().input().ignoreNewTouchesIn(node().globalRect(), kSettleSeconds);
}

} // namespace spotkick::view
