#pragma once

#include <vector>

#include "foundation/model/Chest.h"
#include "foundation/model/PrizeData.h"
#include "online/Reply.h"

namespace spotkick::view {

/// In place of an image type: the bag keeps the look of its chest.
constexpr int kOwnImgType = -1;

/// Shows what a claim gave: the chest show when the reply holds a chest, else the reward popup for the prize.
void showClaimedReward(const net::Reply& reply, const model::PrizeData& prize, int forceImgType = kOwnImgType);

/// Plays the chest show for each of the chests in turn.
void showChests(std::vector<model::Chest> chests, int forceImgType = kOwnImgType);

void showPrize(const model::PrizeData& prize);

} // namespace spotkick::view
