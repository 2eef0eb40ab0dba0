#pragma once

#include <string>
#include <vector>

#include "foundation/model/BaseOffer.h"
#include "foundation/model/ChestContents.h"

namespace spotkick::view {

class CustomButton;

/// The chests of a bundle and what opening them can give.
struct BundleContents {
    struct ChestCount {
        const model::ChestModel* model;
        int count;
    };

    explicit BundleContents(const model::BaseBundleOffer& bundle);

    model::AmountRange diamonds;
    model::AmountRange golds;
    model::AmountRange cards;
    /// In the order of first appearance.
    std::vector<ChestCount> chests;
};

/// That percentage of an amount, rounded with halves going to the even neighbour.
int percentOf(double amount, int percent);

/// Paying this much puts the player among the customers who see no adverts.
bool removesAdverts(const model::BaseOffer& offer);

/// Money with its currency code, such as "4.99 USD".
std::string priceLabel(const model::BaseOffer& offer);
/// The price before the discount, such as "USD 10".
std::string oldPriceLabel(const model::BaseOffer& offer, int decimals);
/// Puts the price, in money or in the game's currencies, on a button.
void showPrice(CustomButton& button, const model::BaseOffer& offer);

/// The wait for the next chest of a slot, on two lines.
std::string chestCountdown(int secondsLeft);

/// Buys an offer of the shop, with the shortfall popup or the purchase's show as fits.
void buyOffer(int offerId);
/// Buys an offer priced in the game's currencies once the player has confirmed it; nothing is spent before.
void confirmAndBuy(int offerId);
/// The same for an offer that was put to the player outside the shop, whose choice is reported first.
void selectAndBuy(int offerId);

} // namespace spotkick::view
