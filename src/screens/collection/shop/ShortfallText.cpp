/*
 * Builds the messages that tell a player what is still lacking, choosing a translation key by the
 * currency or the count and then filling in the figures.
 */
#include "screens/collection/shop/ShortfallText.h"

#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"

namespace spotkick::view {

std::string shortfallText(Currency currency, int missing) {
    // Gold has one key for every amount. Any other currency uses the diamond keys, where 1 missing
    // takes the singular and 2 the plural.
    const char* resource = currency == Currency::Gold ? "SHORTFALL_GOLD"
                           : missing == 1             ? "SHORTFALL_DIAMOND"
                                                      : "SHORTFALL_DIAMONDS";
    return Translate("NOT_ENOUGH_RESOURCES", ToDecimalText(missing, 0), Translate(resource));
}

std::string missingCardsText(int missing) {
    return missing == 1 ? Translate("NEED_ONE_CARD") : Translate("NEED_CARDS", ToDecimalText(missing, 0));
}

std::string unlockShortfallText(int levelToReach, int missingCards) {
    // With a count of zero or less, the level is the only obstacle named.
    if (missingCards <= 0)
        return Translate("LEVEL_LOCK_ALERT", levelToReach);
    return Translate(missingCards == 1 ? "LEVEL_AND_CARD_LOCK_ALERT" : "LEVEL_AND_CARDS_LOCK_ALERT", levelToReach,
                     ToDecimalText(missingCards, 0));
}

} // namespace spotkick::view
