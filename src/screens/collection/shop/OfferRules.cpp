/*
 * Gathers the sums, texts and purchase steps that offer panels and popups share. Prices are held
 * in hundredths and divided by kCentsPerUnit before they are shown. The purchase functions take an
 * id and look the offer up when they run, so a button can keep the id alone, and they do nothing
 * if the lookup finds no offer.
 */
#include "screens/collection/shop/OfferRules.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/widgets/CustomButton.h"
#include "screens/collection/shop/ShopConfirmPopup.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

using namespace model;

namespace {

const std::string kCurrencyCode = "USD";
constexpr double kCentsPerUnit = 100;

} // namespace

// The chests list points into bundle.chestModels, so the bundle must outlive this object. Chests
// with ids 7, 9, 7 become 7 twice and 9 once.
BundleContents::BundleContents(const BaseBundleOffer& bundle) {
    for (const ChestModel& chest : bundle.chestModels) {
        const auto counted =
            std::ranges::find(chests, chest.id, [](const ChestCount& other) { return other.model->id; });
        if (counted == chests.end())
            chests.push_back({&chest, 1});
        else
            ++counted->count;
    }
    const ChestContents contents = ChestContents::of(bundle.chestModels);
    diamonds = contents.diamonds;
    golds = contents.golds;
    cards = contents.cards;
}

int percentOf(double amount, int percent) {
    // 50 at 5 percent is 2.5 and gives 2; 70 at 5 percent is 3.5 and gives 4.
    return static_cast<int>(std::nearbyint(amount * percent / 100));
}

bool removesAdverts(const BaseOffer& offer) {
    const std::vector<int>& segments = DataProxy::gameData().customerPaySegments;
    // The price must be above the second segment, not equal to it; with fewer than two segments
    // the answer is no.
    return segments.size() > 1 && segments[1] < offer.price;
}

std::string priceLabel(const BaseOffer& offer) {
    return ToDecimalText(offer.price / kCentsPerUnit, 2) + " " + kCurrencyCode;
}

std::string oldPriceLabel(const BaseOffer& offer, int decimals) {
    const double price = offer.price / kCentsPerUnit;
    // The discount is added on top of the present price: 1000 with a discount of 25 is 10 * 125 /
    // 100, so 12.5, which zero decimals round to 12.
    const int percent = 100 + offer.discount;
    return kCurrencyCode + " " +
           ToDecimalText(decimals == 0 ? percentOf(price, percent) : price * percent / 100, decimals);
}

void showPrice(CustomButton& button, const BaseOffer& offer) {
    if (offer.isPaid())
        button.showPriceCost(static_cast<float>(offer.price / kCentsPerUnit), offer.discount, kCurrencyCode);
    else
        button.showCost(offer.require);
}

std::string chestCountdown(int secondsLeft) {
    const TimeParts left(secondsLeft);
    if (left.days > 0)
        return fmt::format("{0} \n {1} ", Translate("NEXT_IN"), left.days) +
               TranslateUpper(left.days == 1 ? "DAY" : "DAYS");
    if (secondsLeft <= 0)
        return TranslateUpper("FINISHES_SOON");
    // Seconds are dropped, so the last minute reads 00:00.
    return fmt::format("{0} \n {1:02}:{2:02}", Translate("NEXT_IN"), left.hours, left.minutes);
}

void selectAndBuy(int offerId) {
    if (const BaseOffer* offer = shell::ShopManager::getOfferById(offerId)) {
        AnalyticsManager::ShopOfferAction(ShopOfferActionType::Selected, *offer);
        shell::ShopManager::instance().callBuyOffer(*offer);
    }
}

void buyOffer(int offerId) {
    if (const BaseOffer* offer = shell::ShopManager::getOfferById(offerId))
        shell::ShopManager::instance().callBuyOffer(*offer);
}

void confirmAndBuy(int offerId) {
    // Looks the offer up twice, now for the popup and again in buyOffer on confirmation, since
    // only the id is kept in between.
    if (const BaseOffer* offer = shell::ShopManager::getOfferById(offerId))
        confirmPurchase(*offer, [offerId] { buyOffer(offerId); });
}

} // namespace spotkick::view
