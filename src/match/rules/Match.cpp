/*
 * Runs a match from set-up to the final whistle. readyMatch() sets up both sides and, on the host,
 * starts timers for the opening states. Each new state goes through changeMatchState(), which
 * tells the ball, the teams and the listeners, and sends it from the host to the joiner, where
 * followHost() repeats it. During PLAYING, update() runs the clock and checks a ball without an
 * owner for a goal, an interception and a capture. Goals lead to score(), and the end of time or
 * the rival's leaving to onMatchFinished().
 */
#include "match/rules/Match.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/BaseScreen.h"
#include "match/ai/BotTeamFactory.h"
#include "online/commands/NetworkCMDManager.h"
#include "online/rooms/NetClientManager.h"
#include "shell/AdManager.h"
#include "shell/MissionEventManager.h"

namespace spotkick::game {
namespace {

using enum model::MatchStateEnum;
using model::MatchStateEnum;
using model::MissionEventType;
namespace NetworkCMDManager = net::NetworkCMDManager;
using shell::MissionEventManager;

/// Seconds from set-up to each of the first three states.
struct Opening {
    float starting, readyToPlay, playing;
};
constexpr Opening kOpening{3, 4, 5.5f};
constexpr Opening kTutorialOpening{0.5f, 1, 1.5f};
constexpr float kGoalToReady = 2;
constexpr float kGoalToPlaying = 3;
constexpr float kWhistleToReport = 2;
constexpr float kReportToAdvert = 1;

constexpr float kBotKicksOffChance = 0.4f;
constexpr size_t kBotPowerupCount = 2;

/// A player this near to a ball in flight has been passed by it, or has just kicked it.
constexpr float kInterceptIgnoreDistance = 150;
/// A faster ball can be taken only at the end of its path.
constexpr float kFastestCatch = 400;
constexpr float kFootReach = 50;

net::NetClientManager& netClient() {
    return net::NetClientManager::instance();
}

const char* flagText(bool flag) {
    return flag ? "True" : "False";
}

void logTraffic() {
    const platform::RelayTraffic traffic = netClient().relay().traffic();
    log::info("TrafficStatsGameLevel: {} datagrams", traffic.receivedDatagrams + traffic.sentDatagrams);
    log::info("TrafficStatsIncoming: {} datagrams, {} bytes", traffic.receivedDatagrams, traffic.receivedBytes);
    log::info("TrafficStatsOutgoing: {} datagrams, {} bytes", traffic.sentDatagrams, traffic.sentBytes);
}

} // namespace

SPOTKICK_COMPONENT(Match);

Match* Match::getCurrMatch() {
    const view::BaseScreen* screen = view::BaseScreen::currentScreen();
    return screen ? screen->node().get<Match>() : nullptr;
}

// Reads matchType, so for an offline match it can be asked only after readyMatch() has stored the
// type.
bool Match::isHost() const {
    return matchType == model::MatchType::FakeOnline || netClient().isServer();
}

bool Match::isFriendlyMatch() {
    return netClient().privateRoomInfo && netClient().privateRoomInfo->isFriendly;
}

int Match::serverTime() {
    return netClient().relay().serverTime();
}

Player* Match::getPlayerById(int id) const {
    const auto found = std::ranges::find(playerList, id, &Player::id);
    return found == playerList.end() ? nullptr : *found;
}

// A player who may not move counts as the largest float away, and the first of equals wins. The
// list must not be empty.
Player& Match::getClosestPlayer(Vec2 point) const {
    return *std::ranges::min(playerList, {}, [point](const Player* player) {
        return player->disableMoving ? std::numeric_limits<float>::max() : distance(player->position(), point);
    });
}

// Sorts a copy, because the order of playerList settles ties elsewhere. Whoever comes to the front
// last covers the rest, so the lowest key is on top: at equal y, a player heading up the pitch is
// drawn over one heading down.
void Match::depthSort() const {
    std::vector<Player*> players = playerList;
    std::ranges::stable_sort(players, std::greater{}, [](const Player* player) {
        return player->position().y - Config::spotSize * player->headingVec.y;
    });
    for (const Player* player : players)
        player->node().bringToFront();
}

void Match::init() {
    log::info("Match init");
    missions = MissionEventManager::getMissions();
    teamA->init(*this);
    teamB->init(*this);
    teamA->isTeamA = true;
    pitch->init(*this);
    ball->init(*this);
}

void Match::readyMatch(const model::TeamInfoData& rivalTeamInfo, model::MatchType type) {
    if (isReady())
        return;
    log::info("Match readyMatch");
    // Stored before the steps below, which ask isOnline() and isHost(); it also makes isReady()
    // turn a second call away.
    matchType = type;
    _actorMatchLogs.set("rivalName", model::Club::NameWithClubTag(rivalTeamInfo.name, rivalTeamInfo.clubTag));
    roomName = netClient().currRoomName();
    remainingTime = Config::MatchTime();
    // Online, team A opens on both devices, so no draw has to be sent.
    starterIsTeamA = isOnline() || stage().random.value() > kBotKicksOffChance;

    setUpTeams(rivalTeamInfo);
    dealPowerups();
    netClient().lastRivalId = rivalTeamInfo.userId;
    onReady.emit();
    if (isHost())
        startMatch();
}

// isUserTeam comes first because getMyTeam() and getMyRival() look at it; without it a joiner
// would fill in the wrong teams.
void Match::setUpTeams(const model::TeamInfoData& rivalTeamInfo) {
    (isHost() ? teamA : teamB)->isUserTeam = true;
    getMyTeam().info = model::ownTeam();
    getMyRival().info = rivalTeamInfo;
    getMyRival().isAITeam = !isOnline();

    pitch->setSpotOwners();
    pitch->setSpotPositions(teamB->isUserTeam);
    // The rival goes in first and so wins in captureBallControl() when both could take the ball.
    for (Team* team : {&getMyRival(), &getMyTeam()})
        std::ranges::copy(team->createPlayers(), std::back_inserter(playerList));
    getMyTeam().isAITeam = Config::instance().userAIMode;
    // The ball checks follow prevOwner to its team without a null test, so it needs a player
    // before the first kick.
    ball->prevOwner = &teamB->player();
    ball->placeOnKickOffSpot();
}

void Match::dealPowerups() {
    for (const model::PowerupData* selected : UserSettings::instance().powerups())
        if (selected)
            getMyTeam().addPowerup(selected->type);
    if (isOnline() || BotTeamFactory::facesBeginner())
        return;
    std::vector<model::PowerupType>& bots = getMyRival().powerupInventory;
    // Shuffling all the types before cutting the list gives the bot two different ones at random,
    // or fewer if fewer exist.
    bots = model::DataProxy::gameState().powerups.keys();
    stage().random.shuffle(bots);
    bots.resize(std::min(bots.size(), kBotPowerupCount));
}

void Match::startMatch() {
    const Opening& opening = isTutorialMatch ? kTutorialOpening : kOpening;
    // The timers start together, so the times are not added up: normally PLAYING comes 5.5 seconds
    // from now, 1.5 after READY_TO_PLAY.
    willChangeStateInTime(STARTING, opening.starting);
    willChangeStateInTime(READY_TO_PLAY, opening.readyToPlay);
    willChangeStateInTime(PLAYING, opening.playing);
    if (isTutorialMatch)
        getMyRival().info.name = "BOT";
}

// The timer does not look at the state when it fires; cancelTimers() in onMatchFinished() keeps a
// pending change from following OVER.
void Match::willChangeStateInTime(MatchStateEnum newState, float seconds) {
    log::info("Match willChangeStateInTime:: {} in {} seconds", enumName(newState), seconds);
    after(seconds, [this, newState] { changeMatchState(newState); });
}

void Match::changeMatchState(MatchStateEnum newState) {
    log::info("Match changeMatchState:: new state: {}", enumName(newState));
    prevState = std::exchange(state, newState);
    // Copied before the others are told of the end, so nothing they do then can show in it.
    if (isOver())
        gameStateAtWhistle = model::DataProxy::gameState();
    ball->matchStateChanged(newState);
    teamA->matchStateChanged(newState);
    teamB->matchStateChanged(newState);
    onStateChanged.emit(newState);
    if (isPractice())
        return;

    logState();
    if (isHost())
        NetworkCMDManager::CmdChangeMatchState(newState, remainingTime);
    if (isOver())
        run(afterMatch());
}

void Match::followHost(MatchStateEnum newState, int hostRemainMatchTime) {
    if (isOver())
        return;
    if (newState == OVER)
        MissionEventManager::checkEvent(MissionEventType::MatchEnd);
    changeMatchState(newState);
    // The host's clock has run on while the message travelled: 60 seconds with a round trip of 200
    // ms become 59.8.
    remainingTime = std::max(0.0f, hostRemainMatchTime - netClient().getRoundTripTime() / 1000.0f);
}

void Match::update(float dt) {
    if (!isPlaying())
        return;
    if (!timeStopped)
        remainingTime -= dt;
    if (remainingTime <= 0) {
        remainingTime = 0;
        if (isHost())
            return onMatchFinished();
    }
    // Play is checked again before each step, since a goal found by the first ends PLAYING on the
    // host.
    for (const auto control : {&Match::goalControl, &Match::intersectBallControl, &Match::captureBallControl})
        if (isPlaying() && !ball->owner())
            (this->*control)();
}

// The host alone judges goals; score() sends the result. A goal's spots belong to the team
// defending it, so a ball in A's goal is a point for B.
void Match::goalControl() {
    if (!ball->isOnLastSpot() || !ball->currSpot->isGoal() || !isHost())
        return;
    const bool intoA = ball->currSpot->ownerTeam->isTeamA;
    log::info("Match goalControl :: Goal to {}", intoA ? 'A' : 'B');
    score(!intoA);
}

// Looks ahead along the path of the user's own kick and turns the ball to the player it will pass.
// The kicker's device decides and tells the other. Shots at goal and balls that already have a
// receiver are left alone.
void Match::intersectBallControl() {
    Team& kicker = *ball->prevOwner->team;
    if (!kicker.isUserTeam || ball->lastTargetSpot().isGoal() || ball->nextOwner() ||
        kicker.isUsing(model::PowerupType::FireShoot))
        return;
    if (const auto found = pitch->getIntersectPlayer(kicker, kInterceptIgnoreDistance)) {
        const auto [player, spot] = *found;
        ball->updateBallTargetSpot(*spot, player->id, *player->currSpot);
        NetworkCMDManager::CmdUpdateBallTarget(spot->index, player->id, player->currSpot->index);
    }
}

// Online, the device whose user did not kick last decides who takes the ball; offline, this one
// decides for both sides.
void Match::captureBallControl() {
    if (isOnline() && ball->prevOwner->team->isUserTeam)
        return;
    for (Player* player : playerList)
        if (nearBallCaptureControl(*player))
            return ball->changeOwner(player, SendToRival::Yes);
}

bool Match::nearBallCaptureControl(const Player& player) const {
    if (player.disableBallCapture || player.disableMoving || player.isPassive())
        return false;
    if ((ball->speed > kFastestCatch && !ball->isOnLastSpot()) || ball->lastTargetSpot().isGoal())
        return false;
    if (ball->nextOwner() && ball->nextOwner() != &player)
        return false;
    const float range = Config::clientConfig().playerNearBallCaptureRange;
    // Full range around the body, half around the foot. With a range of 80 and a heading of length
    // 1, a ball 85 straight ahead fails the first test but is 35 from the foot, within 40.
    return player.ballDistance() < range ||
           distance(player.position() + player.headingVec * kFootReach, ball->position()) < range / 2;
}

void Match::ballOwnerChanged(Player* newOwner, Player* oldOwner) {
    teamA->ballOwnerChanged(newOwner, oldOwner);
    teamB->ballOwnerChanged(newOwner, oldOwner);
    onBallOwnerChanged.emit(newOwner);
}

// Each call adds a goal, so a device must call it once per goal. The clock then stands until
// PLAYING returns, as update() does nothing before that.
void Match::score(bool scorerIsTeamA) {
    log::info("Match score");
    ++(scorerIsTeamA ? teamAScore : teamBScore);
    starterIsTeamA = !scorerIsTeamA;
    if (isHost()) {
        NetworkCMDManager::CmdScore(scorerIsTeamA);
        changeMatchState(GOAL);
        willChangeStateInTime(READY_TO_PLAY, kGoalToReady);
        willChangeStateInTime(PLAYING, kGoalToPlaying);
    }

    if (starterTeam().isUserTeam)
        return audio::effects().RivalGoal.play();
    audio::effects().FansGoal.play();
    const Player& scorer = getMyTeam().player();
    MissionEventManager::checkEvent(MissionEventType::Goal, {.playerPosX = scorer.position().x,
                                                             .goalPostX = scorer.rivalGoalSpot->localPosition.x});
}

void Match::onMatchFinished() {
    log::info("Match onMatchFinished rivalLeft: {}", flagText(isRivalLeft));
    if (isRivalLeft)
        awardToStayer();
    if (isHost() || isRivalLeft)
        reportEnd();
    // Must come before changeMatchState(), which starts afterMatch(); stopping the routines later
    // would stop that one too.
    cancelTimers();
    stopRoutines();
    MissionEventManager::checkEvent(MissionEventType::MatchEnd);
    changeMatchState(OVER);
}

// A leader keeps the score. From 1:3 the stayer gets 3 + 1 and the rival 0, so 4:0 with noLoser
// set; 2:2 becomes 3:0 without it.
void Match::awardToStayer() {
    int& mine = teamA->isUserTeam ? teamAScore : teamBScore;
    int& rivals = teamA->isUserTeam ? teamBScore : teamAScore;
    if (mine > rivals)
        return;
    noLoser = mine < rivals;
    mine = std::exchange(rivals, 0) + 1;
}

void Match::reportEnd() const {
    const AnalyticsManager::Score result{getMyTeam().score(), getMyRival().score()};
    if (isOnline())
        AnalyticsManager::OnlineMatchEnds(result, !isRivalLeft, averageRtt);
    else if (!isPractice())
        AnalyticsManager::FakeOnlineMatchComplete(result, getMyRival().firstAILevel);
}

// The flag is set first because onMatchFinished() and a waiting afterMatch() read it. Up to
// STARTING the match counts as not begun and brings no win; after OVER the score stays.
void Match::onRivalLeave() {
    log::info("onRivalLeave match currnet state: {}", enumName(state));
    isRivalLeft = true;
    if (state == NONE || state == STARTING) {
        view::openScreen(view::ScreenType::Season);
        view::showAlert(Translate("RIVAL_COULD_NOT_JOIN")).closeBtn->setActive(false);
    } else if (!isOver()) {
        onMatchFinished();
        view::showAlert(Translate("RIVAL_LEFT"));
    }
    onRivalLeft.emit();
}

Routine Match::afterMatch() {
    co_await seconds(kWhistleToReport);
    if (Config::instance().showTrafficStats)
        logTraffic();
    // Asked after the wait, so a rival who leaves within those 2 seconds counts too.
    if (!isOnline() || isRivalLeft)
        netClient().leaveRoom(true);
    else if (isHost())
        NetworkCMDManager::SendMatchOverToRelay();

    co_await seconds(kReportToAdvert);
    shell::AdManager::instance().showInterstitial(shell::AdManager::IfNotReady::Keep);
}

// The time stored at STARTING is needed by overRecord() at the end. PLAYING adds no entry but
// still publishes.
void Match::logState() {
    if (state == STARTING) {
        matchStartTime = serverTime();
        _actorMatchLogs.set("fid", model::ownTeam().userId);
    } else if (state == READY_TO_PLAY || state == GOAL) {
        _actorMatchLogs.addEvent(state);
    } else if (isOver()) {
        _actorMatchLogs.set("over", overRecord());
    }
    publishLog();
}

// The fields carry no names, so their order is the format. A remainingTime of 12.9 is written as
// 12.
std::string Match::overRecord() const {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", teamAScore, teamBScore, matchStartTime, serverTime(),
                       static_cast<int>(remainingTime), netClient().currRoomName(), averageRtt, flagText(isHost()),
                       teamA->info.userId, teamB->info.userId, flagText(isFriendlyMatch()), flagText(noLoser));
}

void Match::addMissionMatchLog(int missionId, int eventIndex) {
    _actorMatchLogs.addMissionStep(missionId, eventIndex);
    publishLog();
}

void Match::addPowerMatchLog(model::PowerupType type) {
    _actorMatchLogs.addPowerup(type);
    publishLog();
}

void Match::publishLog() const {
    netClient().relay().setPlayerProperties(_actorMatchLogs.entries());
}

} // namespace spotkick::game
