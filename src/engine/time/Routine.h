#pragma once

#include "engine/time/Timer.h"

#include <coroutine>
#include <cstdint>

namespace spotkick {

/// What a routine waits for.
struct Wait {
    double until = 0;
    Clock clock = Clock::Game;
    uint64_t notBeforeFrame = 0;
    bool atEndOfFrame = false;
};

Wait seconds(float duration);
Wait realSeconds(float duration);
Wait nextFrame();
/// After this frame's layout and before it is drawn.
Wait endOfFrame();

/// A timed sequence that reads from top to bottom; start it with `run`.
///
/// g++ 12 miscompiles more adventurous uses, so a routine is a named function, never a lambda, takes its arguments by
/// value, and awaits only the four calls above: `co_await seconds(0.5f);`, `while (!ready) co_await nextFrame();`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

private:
    friend class RoutineTask;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Runs a routine up to its first wait, and from then on with the frames for as long as `owner` lives.
Timer run(const Owner& owner, Routine routine);

void stopRoutines(const Owner& owner);

} // namespace spotkick
