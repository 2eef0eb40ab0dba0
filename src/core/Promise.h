#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace spotkick {

/// The value of a promise that only says "done".
struct Nothing {};

/// A result that arrives later, or the reason why it will not. Copies share one result; the first outcome stands.
template <class T = Nothing>
class Promise {
public:
    static Promise resolved(T value = {}) {
        Promise promise;
        promise.resolve(std::move(value));
        return promise;
    }
    static Promise rejected(std::string reason) {
        Promise promise;
        promise.reject(std::move(reason));
        return promise;
    }

    bool pending() const { return !state->value && !state->reason; }
    void resolve(T value = {}) const { settle(state->value, std::move(value)); }
    void reject(std::string reason) const { settle(state->reason, std::move(reason)); }

    /// Runs `step`, with the value if it takes one, once this promise is resolved. A step may return a promise,
    /// which the chain then waits for. A rejection skips every later step.
    template <class Step>
    auto then(Step step) const {
        using Returned = decltype(call(step, std::declval<const T&>()));
        std::conditional_t<std::is_void_v<Returned>, Promise<>, Returned> next;
        whenSettled([step = std::move(step), next](const State& outcome) mutable {
            if (outcome.reason) {
                next.reject(*outcome.reason);
            } else if constexpr (std::is_void_v<Returned>) {
                call(step, *outcome.value);
                next.resolve();
            } else {
                call(step, *outcome.value).forwardTo(next);
            }
        });
        return next;
    }

    /// Runs `handler` with the reason if this promise is rejected.
    void otherwise(std::function<void(const std::string&)> handler) const {
        whenSettled([handler = std::move(handler)](const State& outcome) {
            if (outcome.reason)
                handler(*outcome.reason);
        });
    }

    /// Gives `other` this promise's outcome.
    void forwardTo(Promise other) const {
        whenSettled([other](const State& outcome) {
            outcome.reason ? other.reject(*outcome.reason) : other.resolve(*outcome.value);
        });
    }

private:
    struct State {
        std::optional<T> value;
        std::optional<std::string> reason;
        std::vector<std::function<void(const State&)>> waiting;
    };

    template <class Step>
    static auto call(Step& step, const T& value) {
        if constexpr (std::is_invocable_v<Step&>)
            return step();
        else
            return step(value);
    }

    template <class Outcome>
    void settle(std::optional<Outcome>& place, Outcome outcome) const {
        if (!pending())
            return;
        place = std::move(outcome);
        const auto settled = state; // a handler may destroy this promise
        for (const auto& handler : std::exchange(settled->waiting, {}))
            handler(*settled);
    }

    void whenSettled(std::function<void(const State&)> handler) const {
        if (pending())
            state->waiting.push_back(std::move(handler));
        else
            handler(*state);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace spotkick
