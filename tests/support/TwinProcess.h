#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

namespace spotkick::test {

/// A forked copy of the test's process, for a second game: a process has room for only one. The two take turns,
/// a frame each, so that neither runs ahead on a busy machine.
class TwinProcess {
public:
    /// In the twin it never returns: there it calls `frame` once for each `step`, and does what `run` asks.
    explicit TwinProcess(const std::function<void()>& frame);
    TwinProcess(const TwinProcess&) = delete;
    TwinProcess& operator=(const TwinProcess&) = delete;
    ~TwinProcess();

    static bool isTwin() { return self != nullptr; }
    /// What the twin calls before each of its frames.
    static void awaitTurn();

    /// Lets the twin run one frame.
    void step();

    /// Does `work` in the twin and returns its text, if it has one; what it throws is thrown here. It may capture
    /// plain values, and pointers to what existed at the fork. While it goes on, `frame` is called, which must `step`.
    template <class Work>
    std::string run(Work work, const std::function<void()>& frame) {
        static_assert(std::is_trivially_copyable_v<Work> && sizeof work <= sizeof Order::captures);
        Order order{.perform = [](const void* captures) -> std::string {
            const Work& copy = *static_cast<const Work*>(captures);
            if constexpr (std::is_void_v<decltype(copy())>)
                return copy(), "";
            else
                return copy();
        }};
        std::memcpy(order.captures, &work, sizeof work);
        return carryOut(order, frame);
    }

private:
    /// One with nothing to perform grants a frame.
    struct Order {
        std::string (*perform)(const void* captures) = nullptr;
        alignas(std::max_align_t) char captures[64]{};
    };
    enum class Status : char { Stepping, Done, Failed };

    std::string carryOut(const Order& order, const std::function<void()>& frame);
    void exchange(const Order& order);
    [[noreturn]] void serve(const std::function<void()>& frame);
    Order nextOrder() const;
    void answer(Status status, const std::string& text = {}) const;

    static inline TwinProcess* self = nullptr;
    int process = 0;
    int socket = -1;
    /// In the twin: an order is being performed, so each frame must be asked for.
    bool isWorking = false;
    Status lastStatus = Status::Done;
    std::string lastText;
};

} // namespace spotkick::test
