#pragma once

#include "engine/scene/Node.h"

namespace spotkick::view {

/// Gives the visible tabs of a bar their round or straight ends. Layouts use the Tabs and Tab pieces.
class TabImageFixer : public Component {
public:
    /// Call it after showing or hiding a tab.
    void fixImages() const;

private:
    void start() override { fixImages(); }
};

} // namespace spotkick::view
