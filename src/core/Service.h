#pragma once

#include <cassert>

namespace spotkick {

/// Makes the one living `T` reachable as `T::instance()`. Whoever built it still owns it.
template <class T>
class Service {
public:
    static T& instance() {
        assert(current && "this service has not been built");
        return static_cast<T&>(*current);
    }
    static bool exists() { return current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { current = this; }
    ~Service() {
        if (current == this)
            current = nullptr;
    }

private:
    static inline Service* current = nullptr;
};

} // namespace spotkick
