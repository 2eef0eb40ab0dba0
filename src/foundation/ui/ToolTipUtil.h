#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace spotkick::view {

/// Opens a tooltip when the button on its node is tapped.
class ToolTipUtil : public Component {
public:
    std::string langKey;
    /// From the node to the tooltip's top.
    Vec2 posDiff;

    void showToolTip() const;

private:
    void configure(const Attributes& attributes) override;
    void start() override;
};

} // namespace spotkick::view
