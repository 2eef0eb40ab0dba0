#pragma once

#include "core/Service.h"
#include "core/Signal.h"
#include "foundation/model/BaseOffer.h"
#include "online/Reply.h"
#include "platform/wire/Form.h"

namespace spotkick::shell {

/// The one place where offers are found and bought. The offers that it gives last only until the next live change.
class ShopManager : public Service<ShopManager>, private Owner {
public:
    using OfferList = std::vector<const model::BaseOffer*>;
    enum class Source { AllOffers, SpecialOffers };

    /// After every attempt that reached the back end: whether it succeeded, the offer, and the reply if it did.
    Signal<bool, const model::BaseOffer&, const Json*> onBuyProduct;
    Signal<> onShopInitialized;
    /// These two ask for a view that lies in a later layer.
    Signal<const std::vector<model::Chest>&> onChestsBought;
    Signal<const model::BaseOffer&> onCampaignChosen;

    bool isShopInitialized = false;
    /// The catalogue held no offer at all.
    bool isInitializedFailed = false;

    /// The shop becomes ready a moment later, when the first screen is open.
    void init();

    /// The default offers, then the player's special ones.
    static OfferList getAllOffers();
    /// Null, and logged as an error, when there is none.
    static const model::BaseOffer* getOfferById(int id);
    static const model::BaseOffer* getOfferBySlotId(std::string_view slotId);
    /// Null for an empty slot, which is no error here. A special offer wins over a default one.
    static const model::BaseOffer* findOfferInSlot(std::string_view slotId);
    static OfferList getOffersByType(model::OfferType type, Source source);
    /// The smallest offer that covers the amount, or null.
    static const model::BaseOffer* getOfferByNearAmountByType(int amount, model::OfferType type);
    static OfferList getCampaignOffers();

    /// Shows the shortfall when the player cannot pay. Does nothing while the same offer is still being bought.
    void callBuyOffer(const model::BaseOffer& offer, const platform::Form& paramObj = {});
    void showBuyProductComplete(const model::BaseOffer& offer, const net::Reply& reply);
    void controlCampaignPopup();

private:
    void reportFailure(const model::BaseOffer& offer, const net::Reply& reply);

    std::vector<int> offersBeingBought;
};

} // namespace spotkick::shell
