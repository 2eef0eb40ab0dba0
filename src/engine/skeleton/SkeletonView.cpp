/*
 * Draws a skeleton's joints as sprites, posed by the animations in its AnimationState. update only
 * moves time on; paint rebuilds the pose from the worn skin's setup, the tracks and any
 * cross-fade, then places and draws the joints in order. pose, placed and fadeFrom hold one
 * element for each joint of the worn skin, which use and setToSetupPose see to and the loops by
 * index rely on.
 */
#include "engine/skeleton/SkeletonView.h"

#include "core/Log.h"
#include "engine/draw/Painter.h"

#include <algorithm>

namespace spotkick {
namespace {

const ComponentType kSkeletonTag("Skeleton", &makeComponent<SkeletonView>);

// Leaves frame alone: a picture index has nothing in between, so pictures switch at once.
void blendTowards(JointPose& pose, const JointPose& other, float weight) {
    pose.position = mix(pose.position, other.position, weight);
    // Turns the shorter way. From 350 to 10 the difference is -340, whose remainder is 20, so half
    // the weight gives 360 and not 180.
    pose.rotation += std::remainder(other.rotation - pose.rotation, 360.0f) * weight;
    pose.scale = mix(pose.scale, other.scale, weight);
    pose.opacity = mix(pose.opacity, other.opacity, weight);
}

Transform localTransform(const JointPose& pose, Vec2 pivot) {
    Transform local = Transform::from(pose.position + pivot, pose.rotation, pose.scale);
    // Keeps the pivot fixed while the joint turns and scales. With position 0, pivot (10, 0) and a
    // half turn, the origin moves to (20, 0) and the pivot still lands on (10, 0).
    local.origin -= local.direction(pivot);
    return local;
}

} // namespace

void SkeletonView::load(const std::string& path) {
    use(SkeletonData::named(path));
}

void SkeletonView::use(const SkeletonData& value) {
    skeleton = &value;
    worn = &value.skins.front();
    placed.resize(worn->joints.size());
    // The entries key joints by the old skeleton's indices, so they must go before the new one is
    // posed.
    state.clearTracks();
    state.setAnimations(value.animations);
    setToSetupPose();
}

void SkeletonView::setSkin(std::string_view name) {
    if (!skeleton || std::ranges::count(skeleton->skins, name, &Skin::name) == 0)
        return log::error("{}: there is no skin named \"{}\"", node().path(), name);
    worn = &*std::ranges::find(skeleton->skins, name, &Skin::name);
    // The tracks play on, so this poses the new skin at their current times, without a fade.
    setToSetupPose();
}

void SkeletonView::setToSetupPose() {
    if (!worn)
        return;
    fadeLeft = 0;
    // Throws away a pending request, or refreshPose would start the fade that was just dropped.
    state.takeCrossFade();
    pose = fadeFrom = worn->setup;
    refreshPose();
}

void SkeletonView::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    bool loop = false;
    attributes.read("loop", loop);
    attributes.read("timeScale", state.timeScale);
    // The data comes first, because use puts on the first skin and clears the tracks, undoing any
    // skin or animation set before it.
    for (const std::string& path : attributes.words("data"))
        load(path);
    for (const std::string& name : attributes.words("skin"))
        setSkin(name);
    for (const std::string& name : attributes.words("animation"))
        state.setAnimation(0, name, loop ? Playback::Loop : Playback::Once);
    setToSetupPose();
}

void SkeletonView::copyState(const Component& original) {
    Graphic::copyState(original);
    const auto& view = static_cast<const SkeletonView&>(original);
    if (!view.skeleton)
        return;
    // Resets the skin, pose and tracks, so it must come before the copying. Only the entry playing
    // on each track is copied, not those that wait.
    use(*view.skeleton);
    worn = view.worn;
    pose = view.pose;
    state.timeScale = view.state.timeScale;
    for (size_t track = 0; track < AnimationState::kTrackCount; ++track)
        if (const TrackEntry* entry = view.state.current(track))
            state.setAnimation(track, entry->animation.name, entry->playback).time = entry->time;
}

void SkeletonView::update(float dt) {
    fadeLeft = std::max(0.0f, fadeLeft - dt * state.timeScale);
    state.update(dt);
}

void SkeletonView::refreshPose() {
    if (const auto length = state.takeCrossFade()) {
        // Starts from the pose last shown, even one in mid-fade, so the picture does not jump.
        fadeFrom = pose;
        fadeLeft = fadeLength = *length;
    }
    // Keeps the last pose, and returns before worn is used, which is null while no skeleton is
    // loaded.
    if (state.isEmpty())
        return;

    pose = worn->setup;
    state.apply(worn->setup, pose);
    // Also guards the division: a mix of 0 leaves fadeLeft at 0. The old pose's weight falls as
    // time runs out, so 0.1 s left of 0.2 passes 0.5 to the easing.
    if (fadeLeft > 0)
        for (size_t i = 0; i < pose.size(); ++i)
            blendTowards(pose[i], fadeFrom[i], ease(Ease::InSine, fadeLeft / fadeLength));
}

void SkeletonView::paint(Painter& painter) {
    // Posing here, not in update, catches an animation set later in the same frame.
    refreshPose();

    for (size_t i = 0; i < pose.size(); ++i) {
        const Joint& joint = worn->joints[i];
        // Already placed in this same pass, because a parent is always an earlier joint.
        const PlacedJoint parent = joint.parent ? placed[*joint.parent] : PlacedJoint{};
        placed[i] = {parent.transform * localTransform(pose[i], joint.pivot), parent.opacity * pose[i].opacity};

        // A bone has no pictures, so it is placed for its children but not drawn. A negative frame
        // turns into a huge index and is skipped too.
        const auto frame = static_cast<size_t>(pose[i].frame);
        if (frame >= joint.pictures.size() || !joint.pictures[frame] || placed[i].opacity <= 0)
            continue;
        painter.additive = additive || joint.additive;
        painter.sprite(joint.pictures[frame], placed[i].transform,
                       color * joint.color * Color{}.withAlpha(placed[i].opacity));
    }
}

} // namespace spotkick
