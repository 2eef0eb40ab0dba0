#pragma once

#include "core/Random.h"
#include "core/Service.h"
#include "core/Signal.h"
#include "engine/scene/Node.h"

namespace spotkick {

class Input;
class Scheduler;

/// Seconds of game time between two calls of `fixedUpdate`.
constexpr float kFixedStep = 0.02f;

/// The area that every window shows. A window of another shape shows more along one axis.
constexpr Vec2 kDesignSize{1920, 1080};

/// The scene tree and its frame loop. Time and chance come from the caller, so a run can be repeated exactly.
class Stage : public Service<Stage> {
public:
    explicit Stage(uint64_t seed);
    ~Stage();

    /// At the start of every frame, with the real time since the last: the moment to poll outside services.
    Signal<float> onFrame;
    /// True when the game goes to the background, false when it returns.
    Signal<bool> onPause;

    /// Game seconds per real second.
    float timeScale = 1;
    /// Applied to the whole picture.
    Transform camera;
    /// For what decides the game.
    Random random;
    /// For what is only seen or heard, so that a new effect does not change a seeded match.
    Random effectsRandom;

    /// As large as the window, with its origin in the middle.
    Node& root() const { return *rootNode; }
    Input& input() const { return *inputState; }
    Scheduler& scheduler() const { return *tasks; }

    /// Runs one frame, `realDt` seconds after the last.
    void step(float realDt);
    double time() const { return gameSeconds; }
    double realTime() const { return realSeconds; }
    float deltaTime() const { return gameDt; }
    float realDeltaTime() const { return lastRealDt; }
    uint64_t frame() const { return frameCount; }

    void setWindowSize(Vec2 pixels);
    Vec2 windowSize() const { return windowPixels; }

    /// Runs `work` on the main thread at the start of the next frame. Any thread may call this.
    void post(std::function<void()> work);

    void requestLayout() { layoutPending = true; }
    /// Brings rows, columns and natural sizes up to date now instead of at the end of the frame.
    void layOut();

    /// Destroys the whole scene. Call it while the services that components use are still there.
    void clear();

private:
    friend class Component;
    friend class Node;
    struct PostBox;

    void treeChanged() { listStale = layoutPending = true; }
    void bury(std::unique_ptr<Node> node) { graveyard.push_back(std::move(node)); }
    void runPosted();
    /// Starts the components that are new, and lays out what they made.
    void settle();
    void collect(const Node& node);
    template <class Call>
    void forEachRunning(Call call);
    /// The running components in drawing order. Shared, so that a walk keeps its list when a new one is made.
    std::shared_ptr<const std::vector<Component*>> runningComponents();

    std::unique_ptr<PostBox> postBox;
    std::unique_ptr<Scheduler> tasks;
    std::unique_ptr<Node> rootNode;
    std::unique_ptr<Input> inputState;
    std::vector<std::unique_ptr<Node>> graveyard;
    std::shared_ptr<std::vector<Component*>> runningList;
    bool listStale = true;
    bool layoutPending = true;

    Vec2 windowPixels;
    double gameSeconds = 0;
    double realSeconds = 0;
    double fixedSeconds = 0;
    float gameDt = 0;
    float lastRealDt = 0;
    uint64_t frameCount = 0;
};

inline Stage& stage() {
    return Stage::instance();
}

} // namespace spotkick
