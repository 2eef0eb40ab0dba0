#pragma once

namespace spotkick::server {

/// Tells a thread that waits on `descriptor` that there is work for it. Raising it again before it is cleared wakes
/// the thread once, so the thread clears it first and then takes all the work there is.
class Wakeup {
public:
    /// Throws `std::runtime_error` when the system has no descriptor to spare.
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

    void raise() const;
    void clear() const;
    /// Readable while raised.
    int descriptor() const { return events; }

private:
    int events;
};

} // namespace spotkick::server
