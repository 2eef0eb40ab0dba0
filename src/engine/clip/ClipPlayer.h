#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"

namespace spotkick {

/// Plays keyed clips on its node and the nodes below it: `<Node class="ClipPlayer" clipFile="coach" clip="intro">`.
/// Places, turns and scales are keyed from where each node stood when the first clip began.
class ClipPlayer : public Component {
public:
    AnimationState state;

    /// Reads a file of clips; a layout names one under assets/clip/.
    void loadFile(const std::string& file);
    /// Starts a clip from its beginning and shows its first frame at once.
    TrackEntry& play(std::string_view name, Playback playback = Playback::Once);
    /// Leaves the nodes as they are.
    void stop() { state.clearTracks(); }

protected:
    void configure(const Attributes& attributes) override;
    void start() override;
    void update(float dt) override;

private:
    struct Target {
        std::string path;
        Node* node = nullptr;
        std::optional<Lifetime> life;

        bool alive() const { return life && life->alive(); }
    };

    void bindTargets();
    void moveNodes();

    std::vector<Animation> clips;
    std::vector<Target> targets;
    std::vector<JointPose> rest;
    std::vector<JointPose> pose;
    std::string firstClip;
    bool loopsFirstClip = false;
};

} // namespace spotkick
