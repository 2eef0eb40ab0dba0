#pragma once

#include "engine/scene/Node.h"

namespace spotkick::view {

/// Shows the first few of its children, which are stars.
class StarIndicator : public Component {
public:
    void show(int count) const;
    void reset() const { show(0); }
};

} // namespace spotkick::view
