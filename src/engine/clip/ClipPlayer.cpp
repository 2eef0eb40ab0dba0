/*
 * Turns clip files into movement of a node tree. Loading collects the paths the clips animate, and
 * the first move binds them to nodes and records how those stood. From then on each step reads the
 * nodes, lets the animation state change those poses and writes them back. The lists of targets,
 * rest poses and current poses share one index, which the clips use as well.
 */
#include "engine/clip/ClipPlayer.h"

#include "core/Files.h"
#include "core/Log.h"
#include "engine/layout/Element.h"

#include <algorithm>

namespace spotkick {
namespace {

// The place of each word is its frame number, so a node's active flag travels in JointPose::frame
// as 0 or 1.
const std::string kActiveWords[] = {"false", "true"};

JointPose poseOf(const Node& node) {
    return {node.anchoredPosition(), node.rotation(), node.scale(), node.opacity, node.activeSelf()};
}

void setPose(Node& node, const JointPose& pose) {
    node.setAnchoredPosition(pose.position);
    node.setRotation(pose.rotation);
    node.setScale(pose.scale);
    node.opacity = pose.opacity;
    if (const bool active = pose.frame != 0; active != node.activeSelf())
        node.setActive(active);
}

} // namespace

SPOTKICK_COMPONENT(ClipPlayer);

void ClipPlayer::configure(const Attributes& attributes) {
    for (const std::string& path : attributes.words("clipFile"))
        loadFile(assetPath("clip/" + path + ".xml"));
    attributes.read("clip", firstClip);
    attributes.read("loop", loopsFirstClip);
}

void ClipPlayer::loadFile(const std::string& file) {
    stop();
    targets.clear();
    // An empty rest list is what makes the next moveNodes() bind the new targets.
    rest.clear();
    const auto findTarget = [this](const std::string& tag, const std::string& path) -> std::optional<AnimationTarget> {
        if (tag != "Node")
            return std::nullopt;
        // A path met again gets the index it already has, so all clips of the file drive one
        // target.
        const size_t index = std::ranges::find(targets, path, &Target::path) - targets.begin();
        if (index == targets.size())
            targets.push_back({path});
        return AnimationTarget{index, "active", kActiveWords};
    };
    clips = readAnimations(readElements(file).value_or(Element{}), findTarget);
    state.setAnimations(clips);
}

TrackEntry& ClipPlayer::play(std::string_view name, Playback playback) {
    TrackEntry& entry = state.setAnimation(0, name, playback);
    moveNodes();
    return entry;
}

void ClipPlayer::start() {
    if (!firstClip.empty() && state.isEmpty())
        play(firstClip, loopsFirstClip ? Playback::Loop : Playback::Once);
}

void ClipPlayer::update(float dt) {
    // A finished clip lets go of its nodes, so that code may move them again.
    const bool wasMoving = state.isMoving();
    state.update(dt);
    if (wasMoving || state.isMoving())
        moveNodes();
}

void ClipPlayer::bindTargets() {
    for (Target& target : targets) {
        target.node = target.path.empty() ? &node() : node().find(target.path);
        if (target.node)
            target.life = target.node->lifetime();
        else
            log::error("{}: a clip animates \"{}\", which is not there", node().path(), target.path);
        // A node that is not found still takes a slot, or the indices after it would no longer
        // match the clips.
        rest.push_back(target.node ? poseOf(*target.node) : JointPose{});
    }
    pose = rest;
}

void ClipPlayer::moveNodes() {
    if (rest.empty())
        bindTargets();
    // Poses are read afresh, so whatever apply() leaves alone is written back as other code last
    // set it.
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].alive())
            pose[i] = poseOf(*targets[i].node);
    state.apply(rest, pose);
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].alive())
            setPose(*targets[i].node, pose[i]);
}

} // namespace spotkick
