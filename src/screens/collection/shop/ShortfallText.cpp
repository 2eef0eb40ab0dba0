#include "screens/collection/shop/ShortfallText.h"

#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"

namespace spotkick::view {

std::string shortfallText(Currency currency, int missing) {
    if (currency == Currency::Gold)
        return Translate("MISSING_GOLD", ToDecimalText(missing, 0));
    return missing == 1 ? Translate("MISSING_DIAMOND") : Translate("MISSING_DIAMONDS", ToDecimalText(missing, 0));
}

std::string missingCardsText(int missing) {
    return missing == 1 ? Translate("MISSING_CARD") : Translate("MISSING_CARDS", ToDecimalText(missing, 0));
}

std::string unlockShortfallText(int levelToReach, int missingCards) {
    if (missingCards <= 0)
        return Translate("LEVEL_LOCK_ALERT", levelToReach);
    return Translate(missingCards == 1 ? "LEVEL_AND_CARD_LOCK_ALERT" : "LEVEL_AND_CARDS_LOCK_ALERT", levelToReach,
                     ToDecimalText(missingCards, 0));
}

} // namespace spotkick::view
