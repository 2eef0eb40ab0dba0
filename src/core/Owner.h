#pragma once

#include <memory>
#include <utility>

namespace spotkick {

/// Tells whether an Owner is still there.
class Lifetime {
public:
    bool alive() const { return !token.expired(); }
    bool operator==(const Lifetime& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    friend class Owner;
    std::weak_ptr<void> token;
};

/// Something that subscriptions, timers, tweens and reply handlers can belong to. They never fire once it has gone.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool alive() const { return token != nullptr; }
    Lifetime lifetime() const {
        Lifetime result;
        result.token = token;
        return result;
    }

    /// Wraps a callback so that it does nothing when it is called after this owner has gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return [life = lifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (life.alive())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Counts as gone from now on, though the object itself may be freed later.
    void endLifetime() { token.reset(); }

private:
    std::shared_ptr<void> token = std::make_shared<char>();
};

/// A pointer to an Owner that turns null when its target has gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), life(target ? target->lifetime() : Lifetime{}) {}
    Handle(T& target) : Handle(&target) {}

    T* get() const { return life.alive() ? target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return life.alive(); }

private:
    T* target = nullptr;
    Lifetime life;
};

} // namespace spotkick
