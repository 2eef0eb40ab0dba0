#pragma once

#include <functional>
#include <string>

#include "foundation/model/ChestState.h"
#include "foundation/model/RequirementData.h"

namespace spotkick::view {

/// What the player can do with a chest slot. Each is one request; the slots change when the live state does.
namespace ChestSlotActions {

const model::ChestState& chestState();
/// The empty key stands for the chest of the last match. Null when there is no chest.
const model::ChestSlot* slotOf(const std::string& slotId);

/// What opening that chest at once costs; none when the catalogue lacks the offer.
std::optional<model::RequirementData> openPrice(const std::string& slotId);
/// The minutes that one video takes off a timer, as a text; none when the catalogue lacks the offer.
std::optional<std::string> timeSavedByVideo();

/// Refused with an alert while another timer is under way.
void start(const std::string& slotId, std::function<void()> onStarted);
/// These two say whether they went ahead.
bool openNow(const std::string& slotId);
bool play();

} // namespace ChestSlotActions

} // namespace spotkick::view
