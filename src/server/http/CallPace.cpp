#include "server/http/CallPace.h"

#include <algorithm>
#include <ctime>

namespace spotkick::server {

std::optional<CallPace::Clock::duration> CallPace::admit(const std::string& uid, Clock::time_point now) {
    if (rested.size() > 100'000)
        std::erase_if(rested, [now](const auto& entry) { return entry.second <= now; });
    Clock::time_point& restedAt = rested.try_emplace(uid, now).first->second;
    const Clock::time_point due = std::max(restedAt, now) + kTurn;
    // Each call moves the time of rest on by a turn; a player more than a burst ahead waits for the difference.
    const Clock::duration wait = std::max(Clock::duration::zero(), due - now - kBurst * kTurn);
    if (wait > kMostWait)
        return std::nullopt;
    restedAt = due;
    return wait;
}

void CallPace::charge(const std::string& uid, Clock::duration work, Clock::time_point now) {
    const Clock::duration beyondTurn = work - kWorkInTurn;
    if (beyondTurn <= Clock::duration::zero())
        return;
    Clock::time_point& restedAt = rested.try_emplace(uid, now).first->second;
    restedAt = std::max(restedAt, now) + beyondTurn * (kTurn / kWorkInTurn);
}

CallPace::Clock::duration CallPace::threadTime() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

WorkCharge::~WorkCharge() {
    // The thread's time is a system call, and a call that ends within a turn's work costs nothing beyond its turn:
    // it cannot have taken more of the thread than has passed.
    if (!uid.empty() && CallPace::Clock::now() - startedAt > CallPace::kWorkInTurn)
        pace.charge(uid, CallPace::threadTime() - start);
}

} // namespace spotkick::server
