#pragma once

#include "engine/draw/Picture.h"
#include "engine/skeleton/Animation.h"

namespace spotkick {

/// A bone, or a slot that shows a picture.
struct Joint {
    std::string name;
    bool isSlot = false;
    /// Always an earlier joint.
    std::optional<size_t> parent;
    Vec2 pivot;
    Color color;
    bool additive = false;
    std::vector<std::string> frames;
    /// One for each frame; null draws nothing.
    std::vector<PictureRef> pictures;
};

/// One look of a skeleton. Every skin has the same joints in the same order: bones, then slots from back to front.
struct Skin {
    std::string name;
    std::vector<Joint> joints;
    std::vector<JointPose> setup;
};

/// A skeleton as its file describes it, shared by all that show it.
struct SkeletonData {
    /// Never empty.
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    /// What is malformed is logged with its line and left out.
    static SkeletonData read(const std::string& file);
    /// "avatar" is assets/skeleton/avatar.xml, read once.
    static const SkeletonData& named(const std::string& path);
};

} // namespace spotkick
