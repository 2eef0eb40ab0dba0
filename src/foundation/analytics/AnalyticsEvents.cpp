// The catalogue of events: the name, parameters and receivers of each.

#include "foundation/analytics/AnalyticsManager.h"

#include "engine/scene/Stage.h"
#include "foundation/model/DataProxy.h"

namespace spotkick {
namespace {

using Targets = AnalyticsManager::Targets;

// The attribution flag only permits delivery: sendEventToAll also wants a token for the event's
// name.
constexpr Targets kAll{.app = true, .product = true, .attribution = true};
constexpr Targets kAppAndTracker{.app = true, .attribution = true};
constexpr Targets kTracker{.attribution = true};

// The fraction is cut off, not rounded: 12.9 seconds are reported as 12.
int elapsedSeconds() {
    return static_cast<int>(stage().realTime());
}

// relayFacts is called anew for each event, so the region is the one in force at that moment.
std::string server() {
    return AnalyticsManager::instance().relayFacts().region;
}

/// The word for the match at hand, given that for a public one.
std::string matchWord(const char* publicWord) {
    // Indexed by the value of MatchKind, so the order must follow that enum: Challenge is 1 and
    // gives "challenge". Only the public word varies from event to event.
    const char* words[] = {publicWord, "challenge", "rematch"};
    return words[static_cast<int>(AnalyticsManager::instance().relayFacts().matchKind)];
}

// Drops who was ahead: 2 to 5 and 5 to 2 both give 3.
int difference(AnalyticsManager::Score score) {
    return std::abs(score.mine - score.rival);
}

std::string videoSuffix(VideoRewardType type) {
    // The type's numeric value picks the suffix, so a change to the order of VideoRewardType must
    // be repeated here. The results become part of event names, some of which kConversions spells
    // out in full.
    constexpr const char* kSuffixes[] = {"_chest", "_energy", "_doublegolds", ""};
    return kSuffixes[static_cast<int>(type)];
}

} // namespace

void AnalyticsManager::ScreenLog(std::string path) {
    // Must be read before currScreenTime is overwritten below. It is the time spent on the screen
    // being left, sent under the name of the one being entered: a shop opened after 40 seconds at
    // home reports 40.
    const int seconds = secondsOnScreen();
    // The changed path is also what ButtonLog puts before a button's name: after "menu/shop", a
    // button "buy" on the screen is sent as "menu_shop_buy", and one on a popup as "buy".
    std::ranges::replace(path, '/', '_');
    instance().currScreenPath = path;
    instance().currScreenTime = stage().realTime();
    sendEventToAll(path, {{"time", seconds}}, kAppAndTracker);
}

void AnalyticsManager::ButtonLog(Name button, ButtonOn place) {
    sendEventToAll(place == ButtonOn::Popup ? button : instance().currScreenPath + "_" + button, {}, kAppAndTracker);
}

void AnalyticsManager::StartupStep(Name step) {
    sendEventToAll("startup_step_" + step, {{"elapsed_time", elapsedSeconds()}}, kAppAndTracker);
}

void AnalyticsManager::StartupFail(Name message) {
    sendEventToAll("startup_fail", {{"elapsed_time", elapsedSeconds()}, {"msg", message}}, kAppAndTracker);
}

void AnalyticsManager::AdClick(Name placement) {
    sendEventToAll("ad_click_" + placement, {}, kAppAndTracker);
}

void AnalyticsManager::RateStar(int stars) {
    // Kept as a property of the player; no event is sent.
    setUserProperty("rate_star", std::to_string(stars));
}

void AnalyticsManager::RivalSearchStart() {
    sendEventToAll(matchWord("rival") + "_search_start", {{"server", server()}}, kAll);
}

void AnalyticsManager::RivalOnlineFound() {
    // The wait is counted from the last ScreenLog, so it is right only if the search opened a
    // screen of its own.
    sendEventToAll(matchWord("rival_online") + "_found", {{"waited_time", secondsOnScreen()}, {"server", server()}},
                   kAll);
}

void AnalyticsManager::OnlineMatchStart() {
    sendEventToAll(matchWord("online_match") + "_start", {{"server", server()}}, kAll);
}

// A completed match sends two events, one common to all kinds and one for its own kind: a
// challenge gives "match_complete" and "challenge_complete". A public match that was not completed
// gives "online_match_end" alone. The time is again counted from the last ScreenLog.
void AnalyticsManager::OnlineMatchEnds(Score score, bool completed, int averagePing) {
    const Parameters parameters{
        {"score_diff", difference(score)}, {"time", secondsOnScreen()}, {"ping", averagePing}, {"server", server()}};
    if (completed)
        sendEventToAll("match_complete", parameters, kAll);
    sendEventToAll(matchWord("online_match") + (completed ? "_complete" : "_end"), parameters, kAll);
}

void AnalyticsManager::LeaveOnlineMatch(Score score, int remainingSeconds, int ping) {
    const Parameters parameters{
        {"score_diff", difference(score)}, {"server", server()}, {"remain_time", remainingSeconds}, {"ping", ping}};
    sendEventToAll("leave_" + matchWord("online_match"), parameters, kAll);
}

void AnalyticsManager::FakeOnlineMatchStarts() {
    sendEventToAll("fake_online_match_start", {{"server", server()}}, kAll);
}

void AnalyticsManager::FakeOnlineMatchComplete(Score score, int botLevel) {
    // A loss has no field of its own: it shows as user_win and user_draw both being 0, as with a
    // score of 1 to 3.
    const Parameters parameters{{"score_diff", difference(score)},
                                {"user_win", int{score.mine > score.rival}},
                                {"user_draw", int{score.mine == score.rival}},
                                {"server", server()}};
    // The level is part of the name, so each bot level is an event of its own; "match_complete"
    // then counts the match together with those against online rivals.
    sendEventToAll("fake_online_match_complete_lvl_" + std::to_string(botLevel), parameters, kAll);
    sendEventToAll("match_complete", parameters, kAll);
    setUserProperty("AI_Level", std::to_string(botLevel));
}

void AnalyticsManager::LeaveFakeMatch(Score score, int remainingSeconds, int botLevel) {
    sendEventToAll("leave_fake_match",
                   {{"score_diff", difference(score)}, {"remain_time", remainingSeconds}, {"AI_level", botLevel}},
                   kAll);
}

void AnalyticsManager::TalkBubble(int id) {
    sendEventToAll("talk_bubble", {{"id", id}}, kAppAndTracker);
}

void AnalyticsManager::BoostUsed() {
    sendEventToAll("boost_used", {}, kAppAndTracker);
}

void AnalyticsManager::PowerupUsed(Name type) {
    sendEventToAll("powerup_used", {{"type", type}}, kAll);
}

void AnalyticsManager::RelayStatus(Name status) {
    // The ping comes from relayFacts here, while the other relay events that report one are handed
    // it by their caller.
    sendEventToAll("relay_status", {{"code", status}, {"server", server()}, {"ping", instance().relayFacts().ping}},
                   kAppAndTracker);
}

void AnalyticsManager::RelayConnectionEstablishError(Name message) {
    sendEventToAll("relay_connection_establish_error", {{"msg", message}, {"server", server()}}, kAppAndTracker);
}

void AnalyticsManager::RelaySlowConnectionDisconnect(int ping) {
    sendEventToAll("relay_slow_connection_disconnect", {{"ping_time", ping}, {"server", server()}}, kAppAndTracker);
}

void AnalyticsManager::RelayLostFocusDisconnect(int ping) {
    // The targets left out default to false, so this goes to app analytics alone.
    sendEventToAll("relay_lost_focus_disconnect", {{"ping_time", ping}}, {.app = true});
}

void AnalyticsManager::RelayAverageRtt(int ping) {
    sendEventToAll("relay_average_rtt", {{"ping_time", ping}, {"server", server()}}, kAppAndTracker);
}

void AnalyticsManager::TutorialProgress(int step) {
    const double now = stage().realTime();
    // Stores the present moment and returns the previous one in a single step, so each call
    // measures from the call before it. Step -1 reports 0, as the moment stored before it belongs
    // to no step: if it comes at 100.0 and the next step at 107.5, that one reports 7.
    const double since = std::exchange(instance().tutorialTime, now);
    const int seconds = step == -1 ? 0 : static_cast<int>(now - since);
    sendEventToAll("tutorial_step_" + std::to_string(step), {{"complete_time", seconds}}, kAll);
}

void AnalyticsManager::TutorialSkip() {
    sendEventToAll("tutorial_skip", {}, kAll);
}

void AnalyticsManager::TutorialComplete(Name tutorial) {
    sendEventToAll("EVENT_NAME_COMPLETED_TUTORIAL", {{"SUCCESS", 1}, {"CONTENT", tutorial}}, kTracker);
    sendEventToAll("tutorial_complete", {{"name", tutorial}}, kAll);
}

void AnalyticsManager::LevelUp(int level) {
    sendEventToAll("EVENT_NAME_ACHIEVED_LEVEL", {{"LEVEL", level}}, kTracker);
}

void AnalyticsManager::MissionComplete(int missionId) {
    sendEventToAll("EVENT_NAME_UNLOCKED_ACHIEVEMENT", {{"DESCRIPTION", missionId}}, kTracker);
}

void AnalyticsManager::MissionReward(int missionId, model::MissionType type, int level, Name title) {
    // Every type other than Trophy is reported as daily, and without its level.
    if (type == model::MissionType::Trophy)
        sendEventToAll("mission_reward_trophy", {{"id", missionId}, {"title", title}, {"level", level}}, kAll);
    else
        sendEventToAll("mission_reward_daily", {{"id", missionId}, {"title", title}}, kAll);
}

void AnalyticsManager::AvatarSelect(int avatarId) {
    sendEventToAll("avatar_select", {{"avatar_id", avatarId}}, kAppAndTracker);
}

void AnalyticsManager::AvatarLevelUpgrade(int avatarId, int newLevel) {
    // The name must match its entry in kConversions letter for letter, or the attribution tracker
    // stops receiving it.
    sendEventToAll("avatar_level_upgrade", {{"id", avatarId}, {"new_level", newLevel}}, kAll);
}

void AnalyticsManager::StadSelect(int stadId) {
    sendEventToAll("stad_select", {{"stad_id", stadId}}, kAppAndTracker);
}

void AnalyticsManager::PowerupUpgrade(Name type) {
    sendEventToAll("powerup_upgrade", {{"type", type}}, kAll);
}

void AnalyticsManager::ChestOpened(int modelId, Name desc) {
    sendEventToAll("chest_opened", {{"model_id", modelId}, {"desc", desc}}, kAll);
}

void AnalyticsManager::EnergyDrink() {
    sendEventToAll("energy_drink", {}, kAll);
}

void AnalyticsManager::ShopOfferAction(ShopOfferActionType action, const model::BaseOffer& offer, Name failReason) {
    // fail_reason is sent with every action; callers that leave it out send an empty one.
    const Parameters parameters{
        {"shop_id", offer.crossStoreId}, {"offer_id", offer.id}, {"desc", offer.desc}, {"fail_reason", failReason}};
    // The action's enumerator completes the name: a paid offer that was bought gives
    // "shop_offer_purchase_BuyCompleted".
    const std::string prefix = offer.isPaid() ? "shop_offer_purchase_" : "shop_offer_";
    sendEventToAll(prefix + enumName(action), parameters, kAll);
}

void AnalyticsManager::FriendInviteSent(Name place) {
    // The place goes into the name and not into a parameter, so each place counts as a separate
    // event.
    sendEventToAll("friend_invite_sent_" + place, {}, kAppAndTracker);
}

void AnalyticsManager::FriendGiftSent(Name place) {
    sendEventToAll("friend_gift_sent_" + place, {}, kAppAndTracker);
}

void AnalyticsManager::ChallengeSent(Name place) {
    sendEventToAll("challenge_sent_" + place, {}, kAppAndTracker);
}

void AnalyticsManager::ClubEvent(ClubEventType type) {
    Parameters parameters;
    // Only a creation tells whether the club is private, and only if the club's data is there by
    // then; the other actions go out without parameters.
    if (const auto club = model::DataProxy::club(); club && type == ClubEventType::Create)
        parameters["private"] = int{club->info.isPrivate};
    // Enumerator names become event names, and kConversions lists "ClubCreate" and
    // "ClubJoinPublic", so renaming an enumerator changes what is reported.
    sendEventToAll(std::string("Club") + enumName(type), parameters, kAll);
}

void AnalyticsManager::AdVideoStart(VideoRewardType type) {
    sendEventToAll("ad_video_start" + videoSuffix(type), {}, kAppAndTracker);
}

void AnalyticsManager::AdvideoEnd(VideoRewardType type, bool completed) {
    // A chest video watched to its end gives "ad_video_chest_complete", which is among the
    // conversions; one broken off gives "ad_video_chest_end", which is not and so never reaches
    // the tracker.
    sendEventToAll("ad_video" + videoSuffix(type) + (completed ? "_complete" : "_end"), {}, kAll);
}

} // namespace spotkick
