#pragma once

namespace spotkick::model {

/// The back end's time, carried forward by real time so that setting the device's clock changes nothing.
class ServerClock {
public:
    /// Moves the clock on. `realSeconds` is any steady count that ignores pauses and time scale.
    void tick(double realSeconds) {
        lastTick = realSeconds;
        seconds = serverTime + static_cast<int>(realSeconds - arrival);
    }

    /// Takes the back end's time, which has just arrived.
    void synchronise(int time) {
        seconds = serverTime = time;
        arrival = lastTick;
    }

    /// Whole UNIX seconds in UTC; -1 until the clock has been ticked or set.
    int timeInSeconds() const { return seconds; }
    /// Whether the back end's time has arrived at least once.
    bool isSynchronised() const { return serverTime > 0; }

private:
    int serverTime = 0;
    double arrival = 0;
    double lastTick = 0;
    int seconds = -1;
};

} // namespace spotkick::model
