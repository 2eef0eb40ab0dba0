#pragma once

#include "core/Owner.h"

#include <vector>

namespace spotkick {

/// Frame times are floats, so sixty sixtieths fall just short of a second. What is due within this counts as due.
constexpr double kTimeTolerance = 1e-4;

enum class Phase { Frame, EndOfFrame };
enum class TaskKind { Timer, Routine, Tween };

/// Work that goes on from frame to frame for as long as its owner lives.
class Task {
public:
    Task(const Owner& owner, TaskKind kind) : owner(owner.lifetime()), kind(kind) {}
    virtual ~Task() = default;

    bool active() const { return !stopped && owner.alive(); }
    void stop() { stopped = true; }
    virtual void advance(Phase phase) = 0;

    const Lifetime owner;
    const TaskKind kind;

private:
    bool stopped = false;
};

/// Advances timers, routines and tweens, in the order in which they were started.
class Scheduler {
public:
    void add(std::shared_ptr<Task> task) { tasks.push_back(std::move(task)); }
    void advance(Phase phase);
    std::vector<std::shared_ptr<Task>> activeOf(const Owner& owner, TaskKind kind) const;
    void stopAll(const Owner& owner, TaskKind kind) const;
    /// Frees what has ended. Never called while a task runs.
    void sweep();

private:
    std::vector<std::shared_ptr<Task>> tasks;
};

} // namespace spotkick
