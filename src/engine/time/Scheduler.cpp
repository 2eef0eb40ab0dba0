/*
 * Keeps the running tasks in starting order and passes each phase to those still active; ended
 * ones stay in the list until `sweep`.
 */
#include "engine/time/Scheduler.h"

namespace spotkick {

void Scheduler::advance(Phase phase) {
    // Tasks may add others while they run. The fixed count leaves those for the next call, and
    // indexing survives the vector's growth.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        if (Task& task = *tasks[i]; task.active())
            task.advance(phase);
}

std::vector<std::shared_ptr<Task>> Scheduler::activeOf(const Owner& owner, TaskKind kind) const {
    const Lifetime life = owner.lifetime();
    std::vector<std::shared_ptr<Task>> found;
    for (const auto& task : tasks)
        if (task->kind == kind && task->owner == life && task->active())
            found.push_back(task);
    return found;
}

void Scheduler::stopAll(const Owner& owner, TaskKind kind) const {
    for (const auto& task : activeOf(owner, kind))
        task->stop();
}

void Scheduler::sweep() {
    std::erase_if(tasks, [](const auto& task) { return !task->active(); });
}

} // namespace spotkick
