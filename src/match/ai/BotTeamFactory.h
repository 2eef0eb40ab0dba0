#pragma once

#include "foundation/model/AISettings.h"
#include "foundation/model/TeamInfoData.h"

/// Makes bots that look like players. Their names and tunings are in DataProxy, where start-up puts them.
namespace spotkick::game::BotTeamFactory {

/// Until the user has won more often than this, bots go easy: they keep only a part of their pace, bring no
/// power-ups, and play avatars no stronger than the user's first.
constexpr int kBeginnersWins = 2;
bool facesBeginner();

/// A random card of about the user's own standing.
model::TeamInfoData createTeamInfo();

/// The shared record of a level; one outside 1 to 5 counts as the nearest.
model::AISettings& getAISettings(int AIlevel);

} // namespace spotkick::game::BotTeamFactory
