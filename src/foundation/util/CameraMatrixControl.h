#pragma once

#include "core/Transform.h"
#include "engine/scene/Component.h"

namespace spotkick::util {

/// Distorts the whole picture by a scale, a turn, two shears and a shift, for as long as it lives.
class CameraMatrixControl : public Component {
public:
    /// Degrees.
    float rotate_angle = 0;
    float scale = 1;
    Vec2 shearing;
    Vec2 translation;

private:
    void configure(const Attributes& attributes) override;
    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

    Transform OriMatProjection;
};

} // namespace spotkick::util
