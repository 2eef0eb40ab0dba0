#pragma once

#include "core/Owner.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace spotkick {

/// An event with handlers that run in the order in which they were connected.
/// A handler may connect, disconnect, or destroy the signal; one added during `emit` waits for the next.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    /// Handlers stay with the object that they were connected to: a copy has none, and an assignment keeps its own.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() { clear(); }

    /// Connects a handler for as long as the signal lives, such as a view's handler on one of its own buttons.
    void connect(Handler handler) { add(std::nullopt, std::move(handler)); }
    /// Connects a handler for as long as `owner` lives.
    void connect(const Owner& owner, Handler handler) { add(owner.lifetime(), std::move(handler)); }
    /// Connects a member function, which takes all of the signal's arguments or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void connect(T& owner, Method method) {
        connect(owner, [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T&, Args...>)
                (owner.*method)(args...);
            else
                (owner.*method)();
        });
    }

    void disconnect(const Owner& owner) {
        removeIf([life = owner.lifetime()](const Slot& slot) { return slot.owner == life; });
    }
    void clear() {
        removeIf([](const Slot&) { return true; });
    }

    void emit(Args... args) const {
        const auto snapshot = slots;
        for (const auto& slot : snapshot)
            if (slot->connected && !slot->orphaned())
                slot->handler(args...);
    }

private:
    struct Slot {
        std::optional<Lifetime> owner;
        Handler handler;
        bool connected = true;

        bool orphaned() const { return owner && !owner->alive(); }
    };

    void add(std::optional<Lifetime> owner, Handler handler) {
        removeIf([](const Slot& slot) { return slot.orphaned(); });
        if (handler)
            slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler)}));
    }

    template <class Predicate>
    void removeIf(Predicate unwanted) {
        std::erase_if(slots, [&](const auto& slot) { return !(slot->connected = !unwanted(*slot)); });
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace spotkick
