/*
 * Loads a layout as a scene and, when it holds a "testBtn", clicks that button a tenth of a second
 * later, so what the click should set off must be connected to onClick by then.
 */
#include "devtools/testscenes/TestScene.h"

#include "engine/controls/Button.h"
#include "engine/layout/Layout.h"
#include "foundation/ui/UiRoot.h"

namespace spotkick::test {

void TestScene::onTap(std::string_view button, std::function<void()> action) const {
    node().find(button)->get<Button>()->onClick.connect(std::move(action));
}

Scene testScene(const std::string& name, float settleSeconds) {
    const auto open = [name] {
        Node& root = loadLayout("view/devtools/" + name, *view::UiRoot::instance().screenContainer);
        if (const Node* button = root.find("testBtn"))
            after(root, 0.1f, [button] { button->get<Button>()->click(); });
    };
    return {name, open, settleSeconds};
}

} // namespace spotkick::test
