#include "server/Wakeup.h"

#include <fmt/core.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace spotkick::server {

Wakeup::Wakeup() : events(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (events < 0)
        throw std::runtime_error(fmt::format("cannot make a thread's wake-up: {}", std::strerror(errno)));
}

Wakeup::~Wakeup() {
    ::close(events);
}

void Wakeup::raise() const {
    const std::uint64_t one = 1;
    // The counter cannot overflow: it is reset each time the other side wakes.
    while (::write(events, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Wakeup::clear() const {
    std::uint64_t count = 0;
    while (::read(events, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

} // namespace spotkick::server
