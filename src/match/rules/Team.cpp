/*
 * Runs one side of a match: it creates the players, passes match events on to them, holds the
 * power-ups and adapts the bot's level to the score. A tackle is judged by the carrier's team,
 * which starts the other side's slide and then checks repeatedly whether it reaches the ball. Call
 * `init` before anything else, since nearly all of this goes through the match, and
 * `createPlayers` before `player`.
 */
#include "match/rules/Team.h"

#include "core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/util/MathUtil.h"
#include "match/ai/BotTeamFactory.h"
#include "match/powerups/BasePowerup.h"
#include "match/rules/Match.h"
#include "online/commands/NetworkCMDManager.h"
#include "shell/MissionEventManager.h"

namespace spotkick::game {
namespace {

using model::PowerupType;

constexpr int kReadySpotOfA = 315;
constexpr int kReadySpotOfB = 1155;
/// From this season level on, only the best bots play.
constexpr double kTopSeasonLevel = 10;
/// A lead of this many goals moves the bot's level by one.
constexpr int kClearLead = 2;
constexpr float kTacklePollSeconds = 0.02f;

/// Unlike std::clamp, this allows `least` above `most`: a high season level overrules a low stored bot level.
int holdWithin(int value, int least, int most) {
    // The lower limit is tested first and wins: 5 held between 8 and 3 gives 8.
    return value < least ? least : std::min(value, most);
}

} // namespace

SPOTKICK_COMPONENT(Team);

// Players look up the rival's goal and may compare avatars while they are set up, so both teams
// need their `info` before either creates players. The stored level applies as it is; the limits
// worked out here count only once a goal adjusts it.
const std::vector<Player*>& Team::createPlayers() {
    firstAILevel = UserSettings::instance().aiLevel();
    setAILevel(firstAILevel);
    const int seasonLevel = model::DataProxy::userState().seasonState.userSeason.level;
    // Dividing by a double keeps the fraction for the rounding: with 20 settings, season level 5
    // gives a least bot level of 10.
    const int seasonsLevel = static_cast<int>(std::nearbyint(seasonLevel * Config::AISettingCount / kTopSeasonLevel));
    // Against a beginner the bot may not climb above its stored level.
    const int climb = BotTeamFactory::facesBeginner() ? 0 : 1;
    _maxAILevel = holdWithin(firstAILevel + climb, 1, Config::AISettingCount);
    _minAILevel = holdWithin(seasonsLevel, 1, Config::AISettingCount);

    for (int i = 0; i < Match::playerCount; ++i) {
        Player& player = loadLayout<Player>("view/match/Player", *_match->playersContainer);
        player.team = this;
        // Team B counts on from team A, so ids are unique in the match: with one player a side, 0
        // and 1.
        player.id = isTeamA ? i : i + Match::playerCount;
        player.readySpot = &_match->pitch->getPitchSpotByIndex(isTeamA ? kReadySpotOfA : kReadySpotOfB);
        players.push_back(&player);
        player.init();
    }
    return players;
}

Team& Team::rival() const {
    return _match->getRivalTeam(*this);
}

int Team::score() const {
    return _match->getScore(isTeamA);
}

const model::AvatarItemData& Team::avatar() const {
    const auto* avatar = model::DataProxy::gameData().item<model::AvatarItemData>(info.avatarId);
    return avatar ? *avatar
                  : *model::AvatarItemData::byId(
                        model::GameItem::GetGameItemsByType(model::GameItemType::Avatar).at(0)->id);
}

bool Team::isSpotOccupied(const PitchSpot& spot, const Player* except) const {
    return std::ranges::any_of(players, [&](const Player* one) { return one != except && one->currSpot == &spot; });
}

void Team::setAILevel(int level) {
    _aiLevel = level;
    ownAISettings.reset();
}

// The caller gets a reference. Without settings of the team's own, a change made through it lands
// in the record shared by all users of that level.
model::AISettings& Team::aiSettings() {
    return ownAISettings ? *ownAISettings : BotTeamFactory::getAISettings(_aiLevel);
}

void Team::matchStateChanged(model::MatchStateEnum newState) {
    for (Player* player : players)
        player->onMatchStateChanged(newState);
    // Any change of state ends the power-up in use, so none carries over into the next phase.
    if (currentPowerup)
        currentPowerup->finish();
    if (newState == model::MatchStateEnum::GOAL && isAITeam && !disableAIAdjust && !_match->isTutorialMatch)
        adjustAILevel();
}

void Team::adjustAILevel() {
    // Integer division drops a lead of one: 3-2 gives 0, 3-1 gives 1, and 5-0 is clamped to 1. The
    // step is added to the level the match began with, so goals do not pile up steps.
    const int lead = _match->teamAScore - _match->teamBScore;
    const int step = std::clamp(lead / kClearLead, -1, 1);
    setAILevel(holdWithin(firstAILevel + step, _minAILevel, _maxAILevel));
    UserSettings::instance().saveAI(_aiLevel);
}

void Team::ballOwnerChanged(const Player* newOwner, const Player* oldOwner) {
    for (Player* player : players)
        player->onBallOwnerChanged(newOwner, oldOwner);
}

void Team::addPowerup(PowerupType type) {
    if (std::ranges::count(powerupInventory, type) == 0)
        powerupInventory.push_back(type);
}

bool Team::isUsing(PowerupType type) const {
    return currentPowerup && currentPowerup->type() == type;
}

// The two goal sizes exclude each other across the teams, and a freeze has to wait while the ball
// already has a receiver.
bool Team::refuses(PowerupType type) const {
    switch (type) {
    case PowerupType::SmallGoalPost: return rival().isUsing(PowerupType::LargeGoalPost);
    case PowerupType::LargeGoalPost: return rival().isUsing(PowerupType::SmallGoalPost);
    case PowerupType::FreezePlayer: return _match->ball->nextOwner() != nullptr;
    default: return false;
    }
}

void Team::usePowerup(PowerupType type) {
    log::info("Team usePowerup type: {}", enumName(type));
    // A use from the other device is not refused here, which keeps the two sides in step.
    // Returning before the erase leaves a refused power-up in the inventory.
    if (!_match->isPlaying() || (isPlayedHere() && refuses(type)))
        return;
    std::erase(powerupInventory, type);
    BasePowerup::createPowerup(type, *this);
    // Only the user's own use is sent, logged and counted for missions; a bot's or the other
    // device's ends here.
    if (!isUserTeam)
        return;

    net::NetworkCMDManager::CmdUsePowerup(type);
    _match->addPowerMatchLog(type);
    shell::MissionEventManager::checkEvent(model::MissionEventType::PowerupUse);
    AnalyticsManager::PowerupUsed(enumName(type));
}

// Called on the carrier's team, so the tackler is the rival's player. A new request replaces the
// check still running for an earlier slide.
void Team::onBallCaptureRequest(PitchSpot& spot) {
    ballCaptureCoru.cancel();
    Player& tackler = rival().player();
    tackler.fastMove(spot);
    ballCaptureCoru = run(ballCaptureControl(&tackler, &spot));
}

Routine Team::ballCaptureControl(Player* tackler, PitchSpot* spot) {
    // Milliseconds to seconds: 400 allows 0.4. The first check comes before any wait, but a budget
    // of 0 allows none.
    float budget = Config::clientConfig().playerBallCaptureControlTime / 1000.0f;
    while (budget > 0) {
        if (checkForTackle(*tackler, *spot)) {
            _match->ball->changeOwner(tackler, SendToRival::Yes);
            co_return;
        }
        co_await seconds(kTacklePollSeconds);
        budget -= stage().deltaTime();
    }
}

bool Team::checkForTackle(const Player& tackler, const PitchSpot& spot) const {
    const model::ClientConfig& config = Config::clientConfig();
    const Ball& ball = *_match->ball;
    const Player* carrier = ball.owner();
    // Asked afresh at each poll: once the ball is kicked, changes sides or has a receiver, the
    // slide can no longer win it.
    if (!carrier || carrier->team != this || carrier->isInvulnerable() || ball.nextOwner() ||
        tackler.disableBallCapture)
        return false;
    const int reach = _match->isOnline() ? config.playerSlideTackleRange : config.playerSlideTackleRangeOffline;
    // The ball must be nearer than a slide's length and also within reach of the line from the
    // tackler's present position to the slide's end. The first test rules out a ball that is far
    // off.
    return distance(tackler.position(), ball.position()) < config.playerSlideDistance &&
           util::MathUtil::lineCircle(tackler.position(), spot.localPosition, ball.position(), reach);
}

} // namespace spotkick::game
