#pragma once

#include "foundation/ui/UiRoot.h"

#include <string>

namespace spotkick::view {

/// What a price lacks, such as "50 more gold needed".
std::string shortfallText(Currency currency, int missing);

/// Such as "8 more cards needed".
std::string missingCardsText(int missing);

/// Why an avatar cannot be unlocked yet: the team level to reach (as shown), the cards still lacking, or both.
std::string unlockShortfallText(int levelToReach, int missingCards);

} // namespace spotkick::view
