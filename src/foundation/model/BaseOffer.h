#pragma once

#include "core/Polymorphic.h"
#include "foundation/model/ChestSlot.h"
#include "foundation/model/PowerupData.h"

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(OfferType, DiamondBundle, AvatarBundle, MixBundle, Gold, Diamond, Powerup, AvatarCard,
                        PowerupBundle, AdBundle, Division, Energy, PowerupSlot, ChestOpen, ChestLastMatch,
                        ExtraChestSlot, ChestTimeAdBoost)
BOOST_DEFINE_ENUM_CLASS(CustomerSegment, NonPayer, Minnow, Dolphin, Whale, Kraken)
BOOST_DEFINE_ENUM_CLASS(DivisionOfferType, ExtraMatch, QuickWin, DoubleGolds)

/// The offers that screens look up by id.
namespace offerId {
constexpr int kEnergyForVideo = 180;
constexpr int kEnergy = 181;
constexpr int kDoubleGolds = 182;
constexpr int kThirdPowerupSlot = 194;
constexpr int kOpenChest = 195;
constexpr int kOpenLastMatchChest = 196;
constexpr int kExtraChestSlot = 197;
constexpr int kChestTimeForVideo = 198;
} // namespace offerId

/// Something the player can buy; `type` names its kind.
struct BaseOffer {
    using Kinds = KindList<struct DiamondBundleOffer, struct AvatarBundleOffer, struct MixBundleOffer, struct GoldOffer,
                           struct DiamondOffer, struct PowerupOffer, struct AvatarCardOffer, struct PowerupBundleOffer,
                           struct AdBundleOffer, struct DivisionOffer, struct EnergyOffer, struct PowerupSlotOffer,
                           struct ChestOpenOffer, struct ChestLastMatchOffer, struct ChestSlotOffer,
                           struct ChestTimeAdBoostOffer>;

    virtual ~BaseOffer() = default;

    int id = 0;
    bool isActive = false;
    bool isPopular = false;
    bool isBestOffer = false;
    OfferType type{};
    std::string crossStoreId; ///< Set on the offers that are priced in money.
    CustomerSegment segment{};
    int teamLevelMin = 0;
    int teamLevelMax = 0;
    std::string title;
    std::string desc;
    int endTime = 0;
    int time = 0;     ///< Seconds that a limited offer lasts; 0 for a standing one.
    int discount = 0; ///< Percent.
    bool isNewFlag = false;
    bool isFreeCost = false;
    RequirementData require;
    bool isPurchased = false;
    int amount = 0;
    int price = 0;   ///< Of an offer priced in money, in cents.
    int imgType = 0; ///< Negative in a bundle that shows its first chest.

    bool isPaid() const { return !crossStoreId.empty(); }
    std::string titleKey() const { return "OFFER_" + std::to_string(id) + "_TITLE"; }
    std::string translatedTitle() const;
    /// -1, and logged, when the offer has no picture.
    virtual int getImgType() const;
    /// A rich-text list of what the offer holds.
    std::string stylizedDesc() const;
    /// The price of opening that chest at once; only the chest-opening offers have one.
    virtual RequirementData getOfferTimeRequire(const ChestSlot& slot) const;

protected:
    virtual std::string contentLines() const { return {}; }
};
BOOST_DESCRIBE_STRUCT(BaseOffer, (),
                      (id, isActive, isPopular, isBestOffer, type, crossStoreId, segment, teamLevelMin, teamLevelMax,
                       title, desc, endTime, time, discount, isNewFlag, isFreeCost, require, isPurchased, amount, price,
                       imgType))

/// An offer of one or more chests.
struct BaseBundleOffer : BaseOffer {
    bool isCampaign = false;
    std::vector<int> chestModelIds;
    std::vector<ChestModel> chestModels;

    int getImgType() const override;

protected:
    std::string contentLines() const override;
};
BOOST_DESCRIBE_STRUCT(BaseBundleOffer, (BaseOffer), (isCampaign, chestModelIds, chestModels))

/// Chests that are mostly diamonds.
struct DiamondBundleOffer : BaseBundleOffer {};
BOOST_DESCRIBE_STRUCT(DiamondBundleOffer, (BaseBundleOffer), ())

/// Chests of avatar cards, built around one avatar unless `avatarId` is negative.
struct AvatarBundleOffer : BaseBundleOffer {
    int avatarId = -1;
};
BOOST_DESCRIBE_STRUCT(AvatarBundleOffer, (BaseBundleOffer), (avatarId))

/// Chests with something of everything.
struct MixBundleOffer : BaseBundleOffer {};
BOOST_DESCRIBE_STRUCT(MixBundleOffer, (BaseBundleOffer), ())

/// Chests of power-ups.
struct PowerupBundleOffer : BaseBundleOffer {
    PowerupType powerType{};
};
BOOST_DESCRIBE_STRUCT(PowerupBundleOffer, (BaseBundleOffer), (powerType))

/// A pack of gold.
struct GoldOffer : BaseOffer {
protected:
    std::string contentLines() const override;
};
BOOST_DESCRIBE_STRUCT(GoldOffer, (BaseOffer), ())

/// A pack of diamonds.
struct DiamondOffer : BaseOffer {
protected:
    std::string contentLines() const override;
};
BOOST_DESCRIBE_STRUCT(DiamondOffer, (BaseOffer), ())

/// Uses of one power-up.
struct PowerupOffer : BaseOffer {
    PowerupType powerType{};
    RarityCategory category{};

protected:
    std::string contentLines() const override;
};
BOOST_DESCRIBE_STRUCT(PowerupOffer, (BaseOffer), (powerType, category))

/// Cards of one avatar.
struct AvatarCardOffer : BaseOffer {
    int avatarId = 0;

protected:
    std::string contentLines() const override;
};
BOOST_DESCRIBE_STRUCT(AvatarCardOffer, (BaseOffer), (avatarId))

/// An offer that can be paid for by watching a video, a limited number of times.
struct BaseVideoOffer : BaseOffer {
    int watchCount = 0;
    int watchCountLimit = 0;
};
BOOST_DESCRIBE_STRUCT(BaseVideoOffer, (BaseOffer), (watchCount, watchCountLimit))

/// A chest for a video.
struct AdBundleOffer : BaseVideoOffer {};
BOOST_DESCRIBE_STRUCT(AdBundleOffer, (BaseVideoOffer), ())

/// Energy, for a video or for a price.
struct EnergyOffer : BaseVideoOffer {};
BOOST_DESCRIBE_STRUCT(EnergyOffer, (BaseVideoOffer), ())

/// A favour in the player's division, such as doubling the last match's gold.
struct DivisionOffer : BaseOffer {
    DivisionOfferType divisionOfferType{};
};
BOOST_DESCRIBE_STRUCT(DivisionOffer, (BaseOffer), (divisionOfferType))

/// The third power-up slot.
/// The third power-up slot.
struct PowerupSlotOffer : BaseOffer {
    std::string contentLines() const override;
};
BOOST_DESCRIBE_STRUCT(PowerupSlotOffer, (BaseOffer), ())

/// Skips a chest's timer for diamonds.
struct BaseChestOpenOffer : BaseOffer {
    int secsPerDiamond = 0;

    /// Every started `secsPerDiamond` costs a diamond.
    RequirementData priceFor(int seconds) const;
    RequirementData getOfferTimeRequire(const ChestSlot& slot) const override;
};
BOOST_DESCRIBE_STRUCT(BaseChestOpenOffer, (BaseOffer), (secsPerDiamond))

/// Opens the chest in a slot at once.
struct ChestOpenOffer : BaseChestOpenOffer {};
BOOST_DESCRIBE_STRUCT(ChestOpenOffer, (BaseChestOpenOffer), ())

/// Opens the chest of the last match at once.
struct ChestLastMatchOffer : BaseChestOpenOffer {};
BOOST_DESCRIBE_STRUCT(ChestLastMatchOffer, (BaseChestOpenOffer), ())

/// The fourth chest slot.
struct ChestSlotOffer : BaseOffer {
    std::string contentLines() const override;
};
BOOST_DESCRIBE_STRUCT(ChestSlotOffer, (BaseOffer), ())

/// Takes time off a chest's timer for a video.
struct ChestTimeAdBoostOffer : BaseOffer {
    int reduceTime = 0; ///< Seconds.
};
BOOST_DESCRIBE_STRUCT(ChestTimeAdBoostOffer, (BaseOffer), (reduceTime))

} // namespace spotkick::model
