/*
 * Separates what offer panels share from what differs by kind. A caller hands a BaseOffer to show,
 * which asks accepts, draws the common parts and ends in showContents. OfferPanelOf answers
 * accepts with a type check and passes the offer on, already cast, to showOffer. The OptionalChild
 * parts may be absent from a layout, and fill and reveal skip the absent ones.
 */
#pragma once

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "foundation/model/BaseOffer.h"

namespace spotkick::view {

/// Draws an offer. What the kinds have in common is drawn here, for each of its parts that the layout has.
class OfferPanel : public Component {
public:
    /// False, with nothing drawn, for an offer of another kind.
    bool show(const model::BaseOffer& offer);

protected:
    enum class Countdown { Standard, Chest };

    // Runs before the other hooks, so isClaimed and showContents may rely on its answer.
    virtual bool accepts(const model::BaseOffer& offer) const = 0;
    virtual void showContents(const model::BaseOffer& offer) = 0;
    // With isOneTimePurchase unset, a bought offer stays open to buying again.
    virtual bool isClaimed(const model::BaseOffer& offer) const { return isOneTimePurchase && offer.isPurchased; }
    void configure(const Attributes& attributes) override;

    static void fill(const OptionalChild<Text>& text, std::string value);
    static void reveal(const OptionalChild<>& part, bool shown);

    OptionalChild<Image> backImg{this, "backImg"};
    OptionalChild<Text> oldCostTxt{this, "oldCostTxt"};

private:
    void showCost(const model::BaseOffer& offer) const;
    void fixedUpdate() override;

    OptionalChild<Text> titleTxt{this, "titleTxt"};
    OptionalChild<> timePanel{this, "timePanel"};
    OptionalChild<Text> timeTxt{this, "timeTxt"};
    OptionalChild<Text> discountTxt{this, "discountTxt"};
    OptionalChild<> discountBubble{this, "discountBubble"};
    OptionalChild<> noAdsPanel{this, "noAdsPanel"};
    OptionalChild<> claimPanel{this, "claimPanel"};
    OptionalChild<> cost{this, "cost"};
    OptionalChild<> diamondCost{this, "cost/diamondPanel"};
    OptionalChild<> goldCost{this, "cost/goldPanel"};
    OptionalChild<> realCurrencyPanel{this, "cost/realCurrencyPanel"};
    OptionalChild<> freeCost{this, "cost/freePanel"};
    OptionalChild<Text> diamondCostTxt{this, "diamondCostTxt"};
    OptionalChild<Text> goldCostTxt{this, "goldCostTxt"};
    OptionalChild<Text> newCostTxt{this, "newCostTxt"};

    bool isOneTimePurchase = false;
    Countdown countdown = Countdown::Standard;
    // Compared with DataProxy::timeInSeconds; zero or less means there is no countdown.
    int endTime = 0;
    // Empty until the first text is written after a reset; no number could mark that state, as the
    // seconds left may be zero or negative.
    std::optional<int> shownSecondsLeft;
};

/// A panel for the offers of one kind.
template <class Offer>
class OfferPanelOf : public OfferPanel {
protected:
    bool accepts(const model::BaseOffer& offer) const override { return dynamic_cast<const Offer*>(&offer) != nullptr; }
    virtual void showOffer(const Offer& offer) = 0;

private:
    // The unchecked cast holds because show gets here only after accepts has found an Offer; a
    // subclass that widens accepts would break it.
    void showContents(const model::BaseOffer& offer) final { showOffer(static_cast<const Offer&>(offer)); }
};

} // namespace spotkick::view
