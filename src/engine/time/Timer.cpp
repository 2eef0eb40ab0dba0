/*
 * Delayed and repeating calls as scheduler tasks that compare a due time with the chosen clock in
 * each frame phase. A `Timer` only watches its task, so its methods do nothing once the task is
 * freed.
 */
#include "engine/time/Timer.h"

#include "engine/scene/Stage.h"
#include "engine/time/Scheduler.h"

namespace spotkick {
namespace {

class TimerTask : public Task {
public:
    TimerTask(const Owner& owner, Clock clock, float delay, std::optional<float> interval, std::function<void()> call)
        : Task(owner, TaskKind::Timer),
          clock(clock),
          due(now(clock) + delay),
          interval(interval),
          call(std::move(call)) {}

    void advance(Phase phase) override {
        if (phase != Phase::Frame || now(clock) + kTimeTolerance < due)
            return;
        if (interval)
            due = std::max(due + *interval, now(clock));
        else
            stop();
        // Comes last, so that the call can cancel its own repeat, and a single call already finds
        // its timer inactive.
        call();
    }

private:
    Clock clock;
    double due;
    std::optional<float> interval;
    std::function<void()> call;
};

Timer schedule(const std::shared_ptr<Task>& task) {
    stage().scheduler().add(task);
    return Timer(task);
}

} // namespace

bool Timer::active() const {
    const auto running = task.lock();
    return running && running->active();
}

void Timer::cancel() const {
    if (const auto running = task.lock())
        running->stop();
}

double now(Clock clock) {
    return clock == Clock::Game ? stage().time() : stage().realTime();
}

Timer after(const Owner& owner, float seconds, std::function<void()> call, Clock clock) {
    return schedule(std::make_shared<TimerTask>(owner, clock, seconds, std::nullopt, std::move(call)));
}

Timer every(const Owner& owner, Repeat repeat, std::function<void()> call) {
    return schedule(std::make_shared<TimerTask>(owner, repeat.clock, repeat.first, repeat.interval, std::move(call)));
}

void cancelTimers(const Owner& owner) {
    stage().scheduler().stopAll(owner, TaskKind::Timer);
}

} // namespace spotkick
