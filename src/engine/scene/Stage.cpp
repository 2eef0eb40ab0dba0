/*
 * Runs the frame: clocks, posted work and input first, then new components start, fixed and
 * ordinary updates follow, and layout and the end-of-frame tasks close it. The walks use a shared
 * list of running components, rebuilt only when the tree has changed. Nodes destroyed on the way
 * stay in the graveyard until the last step, so the raw pointers in those lists remain valid.
 */
#include "engine/scene/Stage.h"

#include "engine/input/Input.h"
#include "engine/time/Scheduler.h"

#include <mutex>

namespace spotkick {
namespace {

/// After a longer hitch the game runs late instead of jumping ahead. Real time is never cut.
constexpr float kLongestFrame = 0.1f;

/// Sizes travel up and down the tree one nesting of rows a pass.
constexpr int kMostLayoutPasses = 8;

} // namespace

struct Stage::PostBox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Stage::Stage(uint64_t seed)
    : random(seed),
      effectsRandom(~seed),
      postBox(std::make_unique<PostBox>()),
      tasks(std::make_unique<Scheduler>()),
      rootNode(new Node),
      inputState(std::make_unique<Input>(*rootNode)) {
    setWindowSize(kDesignSize);
}

Stage::~Stage() {
    clear();
}

void Stage::clear() {
    root().destroyChildren();
    tasks->sweep();
    graveyard.clear();
}

void Stage::setWindowSize(Vec2 pixels) {
    windowPixels = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    // The smaller ratio keeps the whole design area in view. A window of 960 by 1080 has ratios
    // 0.5 and 1, so the root becomes 1920 by 2160.
    root().setSize(windowPixels / std::min(windowPixels.x / kDesignSize.x, windowPixels.y / kDesignSize.y));
}

void Stage::post(std::function<void()> work) {
    const std::lock_guard lock(postBox->mutex);
    postBox->work.push_back(std::move(work));
}

void Stage::runPosted() {
    std::unique_lock lock(postBox->mutex);
    const auto due = std::exchange(postBox->work, {});
    // Run without the lock, so that work may post more; that waits for the next frame.
    lock.unlock();
    for (const auto& work : due)
        work();
}

template <class Call>
void Stage::forEachRunning(Call call) {
    const auto components = runningComponents();
    // Checked again at each turn, since an earlier call may have stopped a later component.
    for (Component* component : *components)
        if (component->isRunning)
            call(*component);
}

void Stage::step(float realDt) {
    ++frameCount;
    lastRealDt = realDt;
    realSeconds += realDt;
    gameDt = std::min(realDt, kLongestFrame) * timeScale;
    gameSeconds += gameDt;

    runPosted();
    onFrame.emit(realDt);
    input().dispatch(realSeconds);

    settle();
    // Catches up in whole steps: 0.05 s of game time gives steps at 0.02 and 0.04, and the rest
    // carries over. The tolerance keeps rounding from delaying a step that is due.
    while (fixedSeconds + kFixedStep <= gameSeconds + kTimeTolerance) {
        fixedSeconds += kFixedStep;
        forEachRunning([](Component& component) {
            if (component.hasStarted)
                component.fixedUpdate();
        });
    }
    forEachRunning([this](Component& component) {
        if (component.hasStarted)
            component.update(gameDt);
    });
    tasks->advance(Phase::Frame);

    settle();
    tasks->advance(Phase::EndOfFrame);
    settle();

    tasks->sweep();
    graveyard.clear();
}

void Stage::settle() {
    // A `start` may add components, so this repeats until a pass starts none.
    for (bool startedAny = true; startedAny;) {
        startedAny = false;
        forEachRunning([&startedAny](Component& component) {
            if (std::exchange(component.hasStarted, true))
                return;
            component.start();
            startedAny = true;
        });
    }
    layOut();
}

void Stage::layOut() {
    // The flag is cleared before the pass, so a request made during it brings another. After the
    // last allowed pass it stays set for the next call.
    for (int pass = 0; pass < kMostLayoutPasses && std::exchange(layoutPending, false); ++pass) {
        const auto components = runningComponents();
        // Backwards through the drawing order, which puts children before their parents.
        for (auto last = components->rbegin(); last != components->rend(); ++last)
            if ((*last)->isRunning)
                (*last)->layOut();
    }
}

std::shared_ptr<const std::vector<Component*>> Stage::runningComponents() {
    if (std::exchange(listStale, false)) {
        // A new vector instead of a cleared one, because a walk further up the call stack may
        // still hold the old.
        runningList = std::make_shared<std::vector<Component*>>();
        collect(root());
    }
    return runningList;
}

void Stage::collect(const Node& node) {
    for (const auto& component : node.components())
        if (component->isRunning)
            runningList->push_back(component.get());
    for (const auto& child : node.ownedChildren())
        if (child->activeSelf())
            collect(*child);
}

} // namespace spotkick
