#pragma once

#include "engine/draw/Graphic.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

namespace spotkick {

/// Plays and draws a skeleton with its origin on the node's pivot: `<Skeleton data="avatar" animation="Idle"
/// loop="true"/>`.
class SkeletonView : public Graphic {
public:
    AnimationState state;

    /// By its path under assets/skeleton/; wears the first skin and plays nothing.
    void load(const std::string& path);
    const SkeletonData& data() const { return *skeleton; }

    /// Shows at once. An unknown name is logged and changes nothing.
    void setSkin(std::string_view name);
    const Skin& skin() const { return *worn; }
    /// Drops the pose that cleared tracks have left, and any cross-fade.
    void setToSetupPose();

protected:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    void update(float dt) override;
    void paint(Painter& painter) override;

private:
    struct PlacedJoint {
        Transform transform;
        float opacity = 1;
    };

    void use(const SkeletonData& value);
    void refreshPose();

    const SkeletonData* skeleton = nullptr;
    const Skin* worn = nullptr;
    std::vector<JointPose> pose;
    std::vector<PlacedJoint> placed;
    std::vector<JointPose> fadeFrom;
    float fadeLength = 0;
    float fadeLeft = 0;
};

} // namespace spotkick
