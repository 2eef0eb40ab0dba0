#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"

#include <deque>

namespace spotkick::game {
class Match;
}

namespace spotkick::view {

/// Shows how good the connection is, and gives the match up when it stays terrible or the game is away too long.
class ConnectionMonitor : public Component {
public:
    enum class Side { Own, Rival };
    /// The average while there are too few readings for one.
    static constexpr int kUnknown = -1;

    /// Takes one reading of the round trip, in ms.
    void takeReading(int rtt);
    int getHalfAverageRTT() const;
    void showConnWarning(Side side);

private:
    enum class Cause { SlowConnection, LostFocus };
    static constexpr int kTerribleSeconds = 10;

    void start() override;
    game::Match& match() const;
    int addAverageRttTime(int rtt);
    void countTerribleSecond();
    void onPause(bool paused);
    void disconnect(Cause cause);

    Child<Image> connStatImg{this, "connStatImg"};
    Child<> connWarning{this, "connWarning"};
    Child<> connRivalWarning{this, "connRivalWarning"};
    Timer connControl;
    std::deque<int> _rttList;
    int _terribleConnRemainTime = kTerribleSeconds;
    double _lostFocusStartTime = 0;
    double _lostFocusTotalTime = 0;
};

} // namespace spotkick::view
