/*
 * Reads the relay's round trip once a second while the client is joined, and turns the average of
 * the latest four readings into a light, a warning badge and, after enough terrible seconds, a
 * disconnect. A second path adds up the time spent paused and disconnects once it passes the
 * configured limit. The average is stored on the match, so the analytics reports and
 * getHalfAverageRTT work from the same figure.
 */
#include "match/view/ConnectionMonitor.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/Config.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "match/view/MatchScreen.h"
#include "online/commands/NetworkCMDManager.h"
#include "online/rooms/NetClientManager.h"

#include <numeric>

namespace spotkick::view {
namespace {

constexpr int kSampleCount = 4;
/// Round trips in ms.
constexpr int kFair = 130;
constexpr int kBad = 200;
constexpr int kTerrible = 300;
constexpr Repeat kReports{.first = 15, .interval = 10};
constexpr float kBadgeTurnSeconds = 0.5f;
constexpr float kBadgeStaySeconds = 5;

// Thresholds run from high to low and the first one reached wins: 210 misses 300 but reaches 200.
// The order must stay descending. kUnknown is below 0, reaches none and gets the default colour.
Color lightFor(int average) {
    constexpr std::pair<int, unsigned> kLights[] = {
        {kTerrible, 0xFF0000}, {kBad, 0x000000}, {kFair, 0xFFEB04}, {0, 0x00FF00}};
    for (const auto& [from, color] : kLights)
        if (average >= from)
            return Color::rgb(color);
    return {};
}

} // namespace

SPOTKICK_COMPONENT(ConnectionMonitor);

game::Match& ConnectionMonitor::match() const {
    return MatchScreen::of(*this).match();
}

void ConnectionMonitor::start() {
    connControl = every(1, [this] {
        auto& netClient = net::NetClientManager::instance();
        if (netClient.getClientState() == platform::RelayState::Joined)
            takeReading(netClient.getRoundTripTime());
    });
    spotkick::every(*this, kReports, [this] { AnalyticsManager::RelayAverageRtt(match().averageRtt); });
    // A rematch can begin while the window is minimised.
    _lostFocusStartTime = stage().realTime();
    stage().onPause.connect(*this, &ConnectionMonitor::onPause);
}

// Keeps a sliding window. Readings of 100, 120 and 140 still give kUnknown; a fourth of 160 gives
// 520 / 4 = 130, and a fifth pushes out the 100.
int ConnectionMonitor::addAverageRttTime(int rtt) {
    _rttList.push_back(rtt);
    if (_rttList.size() > kSampleCount)
        _rttList.pop_front();
    return _rttList.size() < kSampleCount ? kUnknown : std::reduce(_rttList.begin(), _rttList.end()) / kSampleCount;
}

// Kept within what one unsigned byte can hold: an average of 600 gives 255 instead of 300, and
// kUnknown gives 0.
int ConnectionMonitor::getHalfAverageRTT() const {
    return std::clamp(match().averageRtt / 2, 0, UINT8_MAX);
}

void ConnectionMonitor::takeReading(int rtt) {
    const int average = match().averageRtt = addAverageRttTime(rtt);
    connStatImg->color = lightFor(average);
    if (average == kUnknown)
        return;
    net::NetClientManager::instance().badNetConnection = average >= kBad;
    if (average >= kTerrible)
        return countTerribleSecond();
    // Any average below kTerrible refills the allowance, so only an unbroken run of terrible
    // readings uses it up.
    _terribleConnRemainTime = kTerribleSeconds;
    if (average >= kBad)
        showConnWarning(Side::Own);
}

void ConnectionMonitor::countTerribleSecond() {
    log::info("Terrible connection! _terribleConnRemainTime: {} avRTT: {}", _terribleConnRemainTime,
              match().averageRtt);
    // The count drops only in an online match that is not over, because the earlier conditions cut
    // the decrement off. From 10, the tenth terrible reading in a row reaches 0 and goes on to
    // disconnect.
    if (!match().isOnline() || match().isOver() || --_terribleConnRemainTime > 0)
        return;
    connControl.cancel();
    disconnect(Cause::SlowConnection);
}

void ConnectionMonitor::showConnWarning(Side side) {
    Node& badge = side == Side::Own ? *connWarning : *connRivalWarning;
    // After the whistle a slow line harms nothing, and the badge would cover the result.
    if (!match().isOnline() || match().isOver() || badge.activeSelf())
        return;
    // The check for an active badge above also limits this command to once a showing, which lasts
    // about 6 seconds: 0.5 growing, 5 staying, 0.5 shrinking.
    if (side == Side::Own)
        net::NetworkCMDManager::CmdSlowConnection();
    badge.setActive(true);
    tween::scale(badge, 1, kBadgeTurnSeconds).onComplete([&badge] {
        tween::scale(badge, 0, kBadgeTurnSeconds).delay(kBadgeStaySeconds).onComplete([&badge] {
            badge.setActive(false);
        });
    });
}

void ConnectionMonitor::onPause(bool paused) {
    if (paused) {
        _lostFocusStartTime = stage().realTime();
        return;
    }
    // The total is never reset between pauses, so three absences of 4 seconds count as 12.
    _lostFocusTotalTime += stage().realTime() - _lostFocusStartTime;
    if (_lostFocusTotalTime <= Config::lostFocusDisconnectTime || match().isOver())
        return;
    log::info("Match onGameLostFocus lostFocustTotalTime: {}", _lostFocusTotalTime);
    disconnect(Cause::LostFocus);
}

void ConnectionMonitor::disconnect(Cause cause) {
    if (Config::instance().noSlowConnDisconnectMode)
        return;
    const bool away = cause == Cause::LostFocus;
    (away ? AnalyticsManager::RelayLostFocusDisconnect
          : AnalyticsManager::RelaySlowConnectionDisconnect)(match().averageRtt);
    // The match screen leaves the room as it goes.
    openScreen(ScreenType::Season);
    showAlert(Translate(away ? "LOST_FOCUS_ALERT" : "DISCONNECT_SLOW_CONNECTION"));
}

} // namespace spotkick::view
