#pragma once

#include "foundation/model/MatchState.h"
#include "foundation/model/PowerupData.h"
#include "foundation/model/TeamInfoData.h"

#include <vector>

namespace spotkick::net {

/// The match as the relay side sees it: a component on the match screen's node implements this.
/// Numbers arrive as the rival sent them; the match ignores those that name no spot, player or emoji.
class RelayMatch {
public:
    enum class Practice { Test, Tutorial };

    /// `NotSet` until both teams are known.
    virtual model::MatchType matchType() const = 0;
    virtual model::MatchStateEnum matchState() const = 0;
    virtual bool isPractice() const = 0;

    /// Readies the match against a bot, with no lobby and no room.
    virtual void startPractice(Practice kind) = 0;
    virtual void onJoinRoom() = 0;

    virtual void onTeamInfo(const model::TeamInfoData& card) = 0;
    virtual void onAddSpot(int x, int y) = 0;
    virtual void onShoot(const std::vector<int>& spotIndices, int shootPower, int nextOwnerId) = 0;
    virtual void onChangeMatchState(model::MatchStateEnum state, int hostRemainMatchTime) = 0;
    virtual void onChangeBallOwner(int playerId) = 0;
    virtual void onScore(bool scorerIsTeamA) = 0;
    virtual void onRematchRequest() = 0;
    virtual void onRematchReject() = 0;
    virtual void onTalk(int wordId) = 0;
    virtual void onBallCaptureRequest(int spotIndex) = 0;
    virtual void onSlowConnection() = 0;
    virtual void onUsePowerup(model::PowerupType type) = 0;
    virtual void onActivateBoost(bool active) = 0;
    virtual void onUpdateBallTarget(int updatedSpotIndex, int nextOwnerId, int lastSpotIndex) = 0;

protected:
    ~RelayMatch() = default;
};

} // namespace spotkick::net
