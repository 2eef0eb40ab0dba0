/*
 * Runs coroutines as scheduler tasks: each `co_await` leaves a `Wait` in the promise, and
 * `advance` resumes the coroutine once that wait is over.
 */
#include "engine/time/Routine.h"

#include "engine/scene/Stage.h"
#include "engine/time/Scheduler.h"

namespace spotkick {

class RoutineTask : public Task {
public:
    RoutineTask(const Owner& owner, Routine routine) : Task(owner, TaskKind::Routine), routine(std::move(routine)) {}

    void advance(Phase phase) override {
        const Wait& wait = routine.frame.promise().wait;
        // The phase must match too, so a wait for seconds never ends in the end-of-frame phase.
        if (wait.atEndOfFrame == (phase == Phase::EndOfFrame) && stage().frame() >= wait.notBeforeFrame &&
            now(wait.clock) + kTimeTolerance >= wait.until)
            resume();
    }

    void resume() {
        // The exception skips the `stop` below, so the next `advance` comes here again and ends
        // the task.
        if (!routine.frame.done()) // it is when an exception has left it
            routine.frame.resume();
        if (routine.frame.done())
            stop();
    }

private:
    Routine routine;
};

Wait seconds(float duration) {
    // The frame bound makes even a wait of 0 seconds last until the next frame.
    return {.until = stage().time() + duration, .notBeforeFrame = stage().frame() + 1};
}

Wait realSeconds(float duration) {
    return {.until = stage().realTime() + duration, .clock = Clock::Real, .notBeforeFrame = stage().frame() + 1};
}

Wait nextFrame() {
    return seconds(0);
}

Wait endOfFrame() {
    return {.atEndOfFrame = true};
}

Timer run(const Owner& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    stage().scheduler().add(task);
    // A routine whose owner is already gone does not run even its first step.
    if (task->active())
        task->resume();
    return Timer(task);
}

void stopRoutines(const Owner& owner) {
    stage().scheduler().stopAll(owner, TaskKind::Routine);
}

} // namespace spotkick
