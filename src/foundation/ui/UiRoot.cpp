/*
 * Loads the layer tree under the stage's root, and provides the punch tween for arriving views.
 */
#include "foundation/ui/UiRoot.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(UiRoot);

void UiRoot::create() {
    loadLayout<UiRoot>("view/Root", stage().root());
}

Tween punchIn(Node& node) {
    // Finishing earlier tweens first lets the punch start from the scale they were heading for.
    tween::finishAll(node);
    return tween::punchScale(node, {.amount = {0.1f, 0.1f}, .seconds = 0.4f, .vibrato = 5, .elasticity = 0.3f});
}

} // namespace spotkick::view
