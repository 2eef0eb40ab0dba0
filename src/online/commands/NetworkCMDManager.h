#pragma once

#include "foundation/model/MatchState.h"
#include "foundation/model/PowerupData.h"
#include "platform/wire/RelayMessages.h"

/// The commands that keep two devices' matches in step. All act on the match of the current screen. Outside a room,
/// and except for the team card outside an online match, a command is dropped.
namespace spotkick::net::NetworkCMDManager {

/// In the sender's own view.
void CmdAddTargetSpot(int x, int y);
/// 255 names no next owner.
void CmdShoot(const std::vector<int>& spotIndices, int shootPower, int nextOwnerId);
void CmdSendTeamInfo();
void CmdChangeMatchState(model::MatchStateEnum newState, float remainingSeconds);
void CmdChangeBallOwner(int newOwnerId);
void CmdScore(bool isScorerTeamA);
void CmdRematchRequest();
void CmdRematchReject();
void CmdTalkBubble(int wordId);
void CmdBallCaptureRequest(int spot);
void CmdSlowConnection();
void CmdUsePowerup(model::PowerupType type);
void CmdActivateBoost(bool active);
void CmdUpdateBallTarget(int updatedSpotIndex, int nextOwnerId, int lastSpotIndex);

/// Has the relay hand the room, with both match logs, to the back end.
void SendMatchOverToRelay();

/// Passes a rival's command on to the match, and ignores anything else. The host answers a team card with its own.
void ResolveCommand(const platform::RelayEvent& event);

} // namespace spotkick::net::NetworkCMDManager
