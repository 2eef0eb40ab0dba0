#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"

namespace spotkick::view {

/// A bar that stays filled as far as its layout says.
class PowerLine : public Component {
public:
    float powerRatio = 1;

private:
    void configure(const Attributes& attributes) override;
    void start() override { bar->fill = powerRatio; }

    Child<Image> bar{this, "bar"};
};

} // namespace spotkick::view
