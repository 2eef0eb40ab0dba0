#pragma once

#include "core/Owner.h"

#include <functional>

namespace spotkick {

class Task;

/// A delayed call, a repeating call or a routine that has been started. Dropping this does not stop it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool active() const;
    void cancel() const;

private:
    std::weak_ptr<Task> task;
};

/// Game time follows the stage's time scale; real time does not.
enum class Clock { Game, Real };

double now(Clock clock);

Timer after(const Owner& owner, float seconds, std::function<void()> call, Clock clock = Clock::Game);

/// When a repeating call first fires, and how often from then on. It fires at most once a frame.
struct Repeat {
    float first = 0;
    float interval = 0;
    Clock clock = Clock::Game;
};

Timer every(const Owner& owner, Repeat repeat, std::function<void()> call);

inline Timer every(const Owner& owner, float interval, std::function<void()> call) {
    return every(owner, {.first = interval, .interval = interval}, std::move(call));
}

void cancelTimers(const Owner& owner);

} // namespace spotkick
