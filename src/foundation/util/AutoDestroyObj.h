#pragma once

#include "engine/scene/Component.h"

namespace spotkick::util {

/// Destroys its node some seconds after it is first shown, so a hidden template lasts and its copies do not.
class AutoDestroyObj : public Component {
public:
    float time = 2;

private:
    void configure(const Attributes& attributes) override;
    void start() override;
};

} // namespace spotkick::util
