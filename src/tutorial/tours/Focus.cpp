/*
 * Makes locators, which look a node up only when called, and gathers the rectangles that the coach
 * should not cover. A locator can thus be made before its view is open, and gives null while the
 * view or the path in it is missing. `readableParts` joins the texts and buttons in sight into one
 * list.
 */
#include "tutorial/tours/Focus.h"

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"

namespace spotkick::tutorial {

static Node* findIn(const Component* view, const std::string& path) {
    return view ? view->node().find(path) : nullptr;
}

Locator onScreen(std::string path) {
    return [path = std::move(path)] { return findIn(view::BaseScreen::currentScreen(), path); };
}

Locator inPopup(view::PopupType type, std::string path) {
    return [type, path = std::move(path)] { return findIn(view::BasePopup::getPopupByType(type), path); };
}

// Calls `parent` anew each time, so it keeps up with a view that has been rebuilt, and passes its
// null on.
Locator childOf(Locator parent, std::string path) {
    return [parent = std::move(parent), path = std::move(path)] {
        const Node* found = parent();
        return found ? found->find(path) : nullptr;
    };
}

Locator popup(view::PopupType type) {
    return [type]() -> Node* {
        view::BasePopup* found = view::BasePopup::getPopupByType(type);
        return found ? &found->node() : nullptr;
    };
}

bool isReadable(const Node& part) {
    // The rows of a list come into sight with a drag, so the coach may stand over those that are out of the way.
    return part.activeInHierarchy() && !part.getInParents<ScrollView>();
}

// Hidden and empty texts are skipped, as is anything within `leftOut`; null leaves nothing out.
std::vector<Rect> readableTexts(const Node& view, const Node* leftOut) {
    std::vector<Rect> parts;
    for (const Text* text : view.getAll<Text>()) {
        if (isReadable(text->node()) && !text->text().empty() && !(leftOut && text->node().isWithin(*leftOut)))
            parts.push_back(text->node().globalRect());
    }
    return parts;
}

bool isIcon(const Image& image) {
    constexpr float kLargest = 300;
    const Vec2 size = image.node().globalRect().size();
    // The longer side decides: 299 by 50 passes, 300 by 50 does not.
    return image.picture() && !image.picture()->sliced() && std::max(size.x, size.y) < kLargest;
}

// Rectangles may overlap, since a button and the text on it are both added.
std::vector<Rect> readableParts(const Node& view) {
    std::vector<Rect> parts = readableTexts(view);
    for (const Button* control : view.getAll<Button>()) {
        if (isReadable(control->node()))
            parts.push_back(control->node().globalRect());
    }
    return parts;
}

} // namespace spotkick::tutorial
