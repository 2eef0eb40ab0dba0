#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>

namespace spotkick::server {

/// Gives each player calls at a person's pace at most, and no more than a small share of the thread's time however
/// heavy the calls are. A call that comes sooner than its turn waits for it, so that a player's calls keep their order,
/// and one that would wait too long is not taken at all.
class CallPace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto kTurn = std::chrono::milliseconds(20);
    /// As many calls as a player may make at once before they are slowed, as when the game starts.
    static constexpr int kBurst = 100;
    static constexpr auto kMostWait = std::chrono::seconds(2);
    /// The thread's time that a turn pays for. A call that takes longer costs a turn more for each further such time,
    /// so that over time a player's calls take at most a fortieth of the thread.
    static constexpr auto kWorkInTurn = std::chrono::microseconds(500);

    /// How long the player's next call must wait for its turn, or nothing when it is not taken.
    std::optional<Clock::duration> admit(const std::string& uid, Clock::time_point now = Clock::now());
    /// Takes what a call of the player took of the thread's time, as `threadTime` counts it, out of the turns of the
    /// player's later calls.
    void charge(const std::string& uid, Clock::duration work, Clock::time_point now = Clock::now());

    /// The processor time that this thread has taken.
    static Clock::duration threadTime();

private:
    /// When each player's calls would be back to a full burst, had none come meanwhile.
    std::unordered_map<std::string, Clock::time_point> rested;
};

/// Charges a player's pace with the thread's time that a call of theirs takes, however it ends.
class WorkCharge {
public:
    /// An empty uid is charged nothing.
    WorkCharge(CallPace& pace, const std::string& uid) : pace(pace), uid(uid) {}
    /// The charge keeps the uid by reference, so it must outlive the charge.
    WorkCharge(CallPace& pace, std::string&& uid) = delete;
    WorkCharge(const WorkCharge&) = delete;
    WorkCharge& operator=(const WorkCharge&) = delete;
    ~WorkCharge();

private:
    CallPace& pace;
    const std::string& uid;
    CallPace::Clock::time_point startedAt = CallPace::Clock::now();
    CallPace::Clock::duration start = CallPace::threadTime();
};

} // namespace spotkick::server
