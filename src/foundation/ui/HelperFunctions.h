#pragma once

#include "foundation/model/RequirementData.h"

namespace spotkick {
class Node;
}

namespace spotkick::view {

/// Whether the player can pay a price. If not, shows what is missing: diamonds first, then gold.
/// To ask without showing anything, use `UserGameState::canAfford`.
bool ResourceControl(const model::RequirementData& price);

/// Shows a badge, whose child "txt" holds the count, exactly when the count is positive.
void showCount(Node& badge, int count);

/// Lets one item of a list pop up after a delay. An item that starts transparent stays so until then.
void showItemCreationEffect(Node& item, float delay);

} // namespace spotkick::view
