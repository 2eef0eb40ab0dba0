/*
 * Spreads events and player properties over the report services, choosing receivers by the flags
 * each event carries. init starts product analytics and attribution, fills the token table that
 * sendEventToAll consults, and sets the first properties. Until it has run that table is empty, so
 * no event reaches the attribution tracker. The static methods reach the shared screen times and
 * tokens through instance().
 */
#include "foundation/analytics/AnalyticsManager.h"

#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "platform/auth/Fingerprint.h"
#include "platform/reports/Reports.h"

namespace spotkick {
namespace {

using model::DataProxy;
using platform::Reports;

// The first tick comes early and the rest a minute apart, so 135 seconds of play count as three
// minutes, at 10, 70 and 130.
constexpr Repeat kPlayMinutes{.first = 10, .interval = 60, .clock = Clock::Real};

/// Seasons are stored from the lowest up, and shown counting down from this.
constexpr int kLowestSeasonNumber = 10;

/// The only events that reach the attribution tracker.
constexpr const char* kConversions[] = {"ad_video_chest_complete",  "ad_video_doublegolds_complete",
                                        "ad_video_energy_complete", "avatar_level_upgrade",
                                        "challenge_complete",       "ClubCreate",
                                        "ClubJoinPublic",           "match_complete",
                                        "online_match_complete",    "tutorial_complete"};

} // namespace

// Connected on construction and not in init, so a friend list that arrives before init is counted
// too.
AnalyticsManager::AnalyticsManager() {
    DataProxy::instance().onFriendListUpdated.connect(
        *this, [](int count) { setUserProperty("friend_count", std::to_string(count)); });
}

void AnalyticsManager::init(const std::string& deviceId) {
    const Config& config = Config::instance();
    every(*this, kPlayMinutes, SaveTotalGameTime);
    Reports::instance().productAnalytics.start(
        {{"key", platform::fingerprint(config.productAnalyticsKey)}, {"user", model::ownTeam().userId}});
    Reports::instance().attribution.start(
        {{"app", platform::fingerprint(config.attributionAppToken)}, {"environment", Config::attributionEnv()}});
    for (const char* event : kConversions) {
        // A conversion without a configured token is entered under its own name. Each one thus has
        // an entry, and having an entry is what lets an event through to the tracker.
        const std::string* token = config.attributionEventTokens.find(event);
        attributionTokens[event] = token ? *token : event;
    }

    LocalizationManager::instance().onLocalChanged.connect(*this, setLanguageProperties);
    // The signal tells only of later changes, so the language in force now is set by hand.
    setLanguageProperties();
    setUserProperty("device_id", platform::fingerprint(deviceId));
    setPlayerProperties();
}

void AnalyticsManager::setLanguageProperties() {
    const LocalizationData& language = LocalizationManager::instance().currentLocal();
    setUserProperty("lang", language.name);
    setUserProperty("sys_lang", language.systemLang);
}

void AnalyticsManager::setPlayerProperties() {
    const model::UserState& player = DataProxy::userState();
    const model::TeamInfoData& team = model::ownTeam();
    const Config& config = Config::instance();
    setUserProperty("customer_segment", enumName(player.shopState.customerSegment));
    // Figures that are plain integers share one loop that turns them into text. The season level
    // is turned round on the way: a stored 0 is sent as 10, and a stored 9 as 1.
    const std::pair<const char*, int> counts[] = {
        {"customer_paid_amount", player.shopState.customerPaidAmount},
        {"level", team.level},
        {"fans", team.fans},
        {"avatar", team.avatarId},
        {"goals", team.stats.goals},
        {"goal_against", team.stats.rivalGoals},
        {"match_count", team.stats.matchCount},
        {"wins", team.stats.wins},
        {"loses", team.stats.loses},
        {"season_wins", team.stats.seasonWins},
        {"season_level", kLowestSeasonNumber - player.seasonState.userSeason.level},
    };
    for (const auto& [key, count] : counts)
        setUserProperty(key, std::to_string(count));
    // Without a club the stored role means nothing, so "None" is sent in its place.
    setUserProperty("club_role", player.gameState.clubId.empty() ? "None" : enumName(player.gameState.clubRole));
    setUserProperty("club_id", player.gameState.clubId);
    setUserProperty("game_version", config.GameVersion);
    setUserProperty("game_build", std::to_string(config.GameBuild));
    setUserProperty("user_id", team.userId);
    setUserProperty("fire_server", enumName(config.currServer));
}

void AnalyticsManager::SaveTotalGameTime() {
    UserSettings& settings = UserSettings::instance();
    // Saved before it is read again below, so the total sent includes the minute just counted.
    settings.saveTotalGameTime(settings.totalGameTime() + 1);
    Reports::instance().appAnalytics.setUserProperty("game_time", std::to_string(settings.totalGameTime()));
    // Product analytics is told to add one to its own count, where app analytics was given the
    // whole total.
    incrementProperty("game_time", 1);
}

void AnalyticsManager::sendEventToAll(Name event, const Parameters& parameters, Targets targets) {
    const Reports& reports = Reports::instance();
    if (targets.app)
        reports.appAnalytics.logEvent(event, parameters);
    if (targets.product)
        reports.productAnalytics.logEvent(event, parameters);
    // The tracker gets the token alone, without the event's name or parameters. An event missing
    // from the table is skipped even when its targets ask for attribution.
    if (const std::string* token = instance().attributionTokens.find(event); token && targets.attribution)
        reports.attribution.logEvent(*token);
}

// Properties also go to crash and user reports as metadata, so those show the player's state; the
// attribution tracker gets none.
void AnalyticsManager::setUserProperty(Name key, Name value) {
    Reports& reports = Reports::instance();
    reports.appAnalytics.setUserProperty(key, value);
    reports.productAnalytics.setUserProperty(key, value);
    reports.crashReports.setMetadata(key, value);
    reports.userReports.setMetadata(key, value);
}

void AnalyticsManager::incrementProperty(Name key, int amount) {
    Reports::instance().productAnalytics.addToUserProperty(key, amount);
}

int AnalyticsManager::secondsOnScreen() {
    // Before the first ScreenLog the stored time is 0, so this gives the whole of the stage's real
    // time so far.
    return static_cast<int>(stage().realTime() - instance().currScreenTime);
}

} // namespace spotkick
