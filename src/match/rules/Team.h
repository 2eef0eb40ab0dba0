#pragma once

#include "engine/scene/Component.h"
#include "foundation/model/AISettings.h"
#include "foundation/model/PowerupData.h"
#include "foundation/model/TeamInfoData.h"
#include "match/rules/Player.h"

namespace spotkick::game {

class BasePowerup;

/// One side of a match: its card, its player, its power-ups and, for a bot, how well it plays.
class Team : public Component {
public:
    /// Team A is the host's side.
    bool isTeamA = false;
    bool isUserTeam = false;
    bool isAITeam = false;
    model::TeamInfoData info;
    std::vector<Player*> players;

    /// What may still be used in this match, each type once.
    std::vector<model::PowerupType> powerupInventory;
    BasePowerup* currentPowerup = nullptr;

    int firstAILevel = 1;
    bool disableAIAdjust = false;
    /// Takes the place of the level's shared record until the level is next set.
    std::optional<model::AISettings> ownAISettings;

    void init(Match& owner) { _match = &owner; }
    const std::vector<Player*>& createPlayers();

    Match& match() const { return *_match; }
    Team& rival() const;
    Player& player() const { return *players.front(); }
    int score() const;
    /// The card's avatar, or the catalogue's first in place of an unknown one.
    const model::AvatarItemData& avatar() const;
    /// False for the side that the other device steers.
    bool isPlayedHere() const { return isUserTeam || isAITeam; }
    bool isSpotOccupied(const PitchSpot& spot, const Player* except) const;

    int AILevel() const { return _aiLevel; }
    void setAILevel(int level);
    model::AISettings& aiSettings();

    void addPowerup(model::PowerupType type);
    bool isUsing(model::PowerupType type) const;
    void usePowerup(model::PowerupType type);

    /// The other side's player slides to `spot`, and takes the ball if it lies in the way.
    void onBallCaptureRequest(PitchSpot& spot);
    void matchStateChanged(model::MatchStateEnum newState);
    void ballOwnerChanged(const Player* newOwner, const Player* oldOwner);

private:
    void adjustAILevel();
    bool refuses(model::PowerupType type) const;
    Routine ballCaptureControl(Player* tackler, PitchSpot* spot);
    bool checkForTackle(const Player& tackler, const PitchSpot& spot) const;

    Match* _match = nullptr;
    int _aiLevel = 1;
    int _minAILevel = 1;
    int _maxAILevel = 1;
    Timer ballCaptureCoru;
};

} // namespace spotkick::game
