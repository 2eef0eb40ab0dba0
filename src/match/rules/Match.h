#pragma once

#include "core/Signal.h"
#include "foundation/model/ClientConfig.h"
#include "foundation/model/Mission.h"
#include "foundation/model/UserGameState.h"
#include "match/rules/Ball.h"
#include "match/rules/MatchLog.h"
#include "match/rules/Pitch.h"
#include "match/rules/Team.h"

namespace spotkick::game {

/// One match on one device. The host keeps the clock, the score and the state; a joiner is told of them.
class Match : public Component {
public:
    static constexpr int playerCount = 1;

    /// Null unless the current screen is the match screen.
    static Match* getCurrMatch();

    Child<Pitch> pitch{this, "pitch"};
    Child<Ball> ball{this, "ball"};
    Child<Team> teamA{this, "teamA"};
    Child<Team> teamB{this, "teamB"};
    Child<> playersContainer{this, "playersContainer"};

    /// `NotSet` until both teams are known.
    model::MatchType matchType = model::MatchType::NotSet;
    model::MatchStateEnum state = model::MatchStateEnum::NONE;
    model::MatchStateEnum prevState = model::MatchStateEnum::NONE;
    int teamAScore = 0;
    int teamBScore = 0;
    /// Seconds of play.
    float remainingTime = 0;
    bool timeStopped = false;
    /// The side that kicks off next.
    bool starterIsTeamA = true;

    bool isTutorialMatch = false;
    bool isTestMatch = false;
    bool isRivalLeft = false;
    /// The rival left while ahead, so the win costs them nothing.
    bool noLoser = false;
    std::string roomName;
    /// Of the last four round trips, in ms; the connection monitor keeps it.
    int averageRtt = 0;

    /// The rival's player, then the user's.
    std::vector<Player*> playerList;
    /// A copy, in which this match's steps are counted.
    std::vector<model::Mission> missions;
    /// The user's state before the back end can have paid for this match.
    model::UserGameState gameStateAtWhistle;

    Signal<> onReady;
    Signal<model::MatchStateEnum> onStateChanged;
    Signal<Player*> onBallOwnerChanged;
    /// With the place on the pitch.
    Signal<Vec2> onBallBounce;
    Signal<Vec2> onBallCapture;
    /// The bot sends this emoji.
    Signal<int> onBotTalk;
    /// After the departure has been dealt with.
    Signal<> onRivalLeft;

    void init();
    /// Sets both teams up and, on the host, starts the match. Only the first call counts.
    void readyMatch(const model::TeamInfoData& rivalTeamInfo, model::MatchType type);
    void changeMatchState(model::MatchStateEnum newState);
    /// What a joiner does when the host has changed its state.
    void followHost(model::MatchStateEnum newState, int hostRemainMatchTime);
    void score(bool scorerIsTeamA);
    void onMatchFinished();
    void onRivalLeave();
    void ballOwnerChanged(Player* newOwner, Player* oldOwner);

    void addMissionMatchLog(int missionId, int eventIndex);
    void addPowerMatchLog(model::PowerupType type);
    const MatchLog& matchLog() const { return _actorMatchLogs; }

    bool isReady() const { return matchType != model::MatchType::NotSet; }
    bool isOnline() const { return matchType == model::MatchType::Online; }
    bool isPlaying() const { return state == model::MatchStateEnum::PLAYING; }
    bool isOver() const { return state == model::MatchStateEnum::OVER; }
    /// The tutorial and test matches have no room and earn nothing.
    bool isPractice() const { return isTutorialMatch || isTestMatch; }
    bool isHost() const;
    static bool isFriendlyMatch();
    static int serverTime();

    Team& starterTeam() const { return starterIsTeamA ? *teamA : *teamB; }
    Team& getMyTeam() const { return teamB->isUserTeam ? *teamB : *teamA; }
    Team& getMyRival() const { return getRivalTeam(getMyTeam()); }
    Team& getRivalTeam(const Team& team) const { return &team == teamA.get() ? *teamB : *teamA; }
    int getScore(bool isTeamA) const { return isTeamA ? teamAScore : teamBScore; }
    /// Null for an id that is nobody's.
    Player* getPlayerById(int id) const;
    /// Of those who may move, or else the first.
    Player& getClosestPlayer(Vec2 point) const;
    /// Draws whoever stands higher on the pitch behind the others.
    void depthSort() const;

private:
    void update(float dt) override;
    void setUpTeams(const model::TeamInfoData& rivalTeamInfo);
    void dealPowerups();
    void startMatch();
    void willChangeStateInTime(model::MatchStateEnum newState, float seconds);
    void goalControl();
    void intersectBallControl();
    void captureBallControl();
    bool nearBallCaptureControl(const Player& player) const;
    void awardToStayer();
    void reportEnd() const;
    void logState();
    std::string overRecord() const;
    void publishLog() const;
    Routine afterMatch();

    MatchLog _actorMatchLogs;
    /// The relay's clock at `STARTING`, in ms.
    int matchStartTime = 0;
};

} // namespace spotkick::game
