#pragma once

#include "engine/scene/Component.h"

namespace spotkick::util {

/// When first shown, moves its node among its siblings by layer and then by order. Other siblings count as 0 and 0.
class SetSortingLayer : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;

private:
    void configure(const Attributes& attributes) override;
    void start() override;
};

} // namespace spotkick::util
