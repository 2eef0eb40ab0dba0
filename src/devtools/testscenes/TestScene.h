#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/Scene.h"

namespace spotkick::test {

/// What the test scenes share: each is the root of its layout under view/devtools/, beside a view of the log.
class TestScene : public Component {
protected:
    void onTap(std::string_view button, std::function<void()> action) const;
};

/// Registers the scene of a layout. Its button "testBtn", if it has one, is pressed once so that it shows something.
Scene testScene(const std::string& name, float settleSeconds = 1.5f);

} // namespace spotkick::test
