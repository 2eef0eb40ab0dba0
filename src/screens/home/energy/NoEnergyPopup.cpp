/*
 * Shows how long the next energy will take and wires up three ways of getting some now. Each
 * handler looks up its offer or the player's drinks again when tapped, so the popup keeps no copy
 * that could go stale. Running out of videos or drinks brings an alert and leaves the popup open
 * for another choice, while a path that goes through closes it.
 */
#include "screens/home/energy/NoEnergyPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "screens/home/video/WatchVideoPopup.h"
#include "shell/ShopManager.h"
#include "shell/Tours.h"

namespace spotkick::view {

using namespace model;
using shell::ShopManager;

SPOTKICK_COMPONENT(NoEnergyPopup);
static const Scene scene{"NoEnergy", [] { openPopup(PopupType::NoEnergy); }};

void NoEnergyPopup::show(PopupOptions) {
    BasePopup::show({.animate = true});
    watchBtn->onClick.connect(*this, &NoEnergyPopup::watchBtnHandler);
    buyBtn->onClick.connect(*this, &NoEnergyPopup::buyBtnHandler);
    drinkBtn->onClick.connect(*this, &NoEnergyPopup::drinkBtnHandler);

    const int drinks = DataProxy::gameState().energyDrinks;
    // The waiting time is worked out once, here, so the text does not count down while the popup
    // stays open.
    descTxt->setText(TranslateUpper("OUT_OF_ENERGY_DESC", getRemainTime()));
    if (const BaseOffer* offer = ShopManager::getOfferById(offerId::kEnergy))
        buyBtn->showCost(offer->require);
    drinkBtn->txt->setText(std::to_string(drinks));
    audio::effects().Alert.play();
    // The tour teaches the use of a drink, so it needs at least one in stock.
    if (drinks > 0)
        shell::Tours::startUnlessFinished("EnergyDrinkSequence");
}

std::string NoEnergyPopup::getRemainTime() {
    return ToHoursAndMinutes(UserGameState::getSecondsToNextEnergy());
}

void NoEnergyPopup::watchBtnHandler() {
    const auto* offer = dynamic_cast<const EnergyOffer*>(ShopManager::getOfferById(offerId::kEnergyForVideo));
    // The cast gives null both for a missing offer and for one of another type, so one test covers
    // both. With a limit of 5, a count of 4 still plays a video and a count of 5 is refused.
    if (!offer || offer->watchCount >= offer->watchCountLimit) {
        showAlert(Translate("NO_ENERGY_VIDEO_LEFT_TODAY"));
        return;
    }
    watchVideo(VideoRewardType::Energy);
    AnalyticsManager::ButtonLog("watch", ButtonOn::Popup);
    remove();
}

void NoEnergyPopup::buyBtnHandler() {
    if (const BaseOffer* offer = ShopManager::getOfferById(offerId::kEnergy))
        ShopManager::instance().callBuyOffer(*offer);
    AnalyticsManager::ButtonLog("buy", ButtonOn::Popup);
    remove();
}

void NoEnergyPopup::drinkBtnHandler() {
    if (DataProxy::gameState().energyDrinks <= 0) {
        showAlert(Translate("NO_ENERGY_DRINK_LEFT"));
        return;
    }
    // The popup closes only after the server has agreed. On failure it stays as it was, and the
    // player can choose again.
    net::backEnd().callUseEnergyDrink(guard([this](bool success) {
        if (!success)
            return;
        showNotice(Translate("ENERGY_DRINK_SUCCESS", DataProxy::config().energyAmountPerDrink));
        AnalyticsManager::EnergyDrink();
        remove();
    }));
}

} // namespace spotkick::view
