#include "tutorial/tours/Focus.h"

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

Locator childOf(Locator parent, std::string path) {
    return [parent = std::move(parent), path = std::move(path)] {
        const Node* found = parent();
        return found ? found->find(path) : nullptr;
    };
}

} // namespace spotkick::tutorial
