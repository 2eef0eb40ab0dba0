/*
 * Helpers that views call to test a price, fill a count badge and make a list item pop in. They
 * keep no state; a price out of reach is reported through UiRoot's onShortfall signal.
 */
#include "foundation/ui/HelperFunctions.h"

#include "engine/text/Text.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/UiRoot.h"

namespace spotkick::view {

bool ResourceControl(const model::RequirementData& price) {
    const model::UserGameState& player = model::DataProxy::gameState();
    if (player.canAfford(price))
        return true;
    // With 5 diamonds and a price of 8, listeners get Diamond and 3, even when gold is short too.
    if (player.diamonds < price.diamonds)
        UiRoot::instance().onShortfall.emit(Currency::Diamond, price.diamonds - player.diamonds);
    else
        UiRoot::instance().onShortfall.emit(Currency::Gold, price.golds - player.golds);
    return false;
}

void showCount(Node& badge, int count) {
    badge.setActive(count > 0);
    for (Text* txt : badge.getAll<Text>())
        txt->setText(std::to_string(count));
}

void showItemCreationEffect(Node& item, float delay) {
    // An earlier tween on this item would otherwise compete for its scale.
    tween::killAll(item);
    item.setScale(0.1f);
    tween::scale(item, 1, 0.3f).delay(delay).onStart([&item] { item.opacity = 1; });
}

} // namespace spotkick::view
