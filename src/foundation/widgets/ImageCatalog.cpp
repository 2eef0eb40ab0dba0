/*
 * Turns game data into pictures: numbered ones from a list, card backs by rarity, powerup cards by
 * type and size, and whatever stands for a shop offer. An offer is judged first by its class and
 * then by its type.
 */
#include "foundation/widgets/ImageCatalog.h"

#include "core/Log.h"
#include "foundation/model/BaseOffer.h"
#include "foundation/model/GameItem.h"

namespace spotkick::view::ImageCatalog {

using namespace model;

PictureRef getSprite(int imgIndex, std::string_view list) {
    if (imgIndex < 0)
        log::warning("ImageCatalog getSprite, imgIndex = {}", imgIndex);
    PictureRef last;
    // Counts up from 0 and stops at the first gap. With pictures 0 to 3, an index of 7 gives
    // picture 3, and a picture numbered after a gap is not reached. A negative index skips the
    // loop and leaves the result empty.
    for (int index = 0; index <= imgIndex; ++index) {
        PictureRef next = findPicture(std::string(list) + std::to_string(index));
        if (!next)
            break;
        last = std::move(next);
    }
    return last;
}

std::string_view cardBackOf(RarityCategory rarity) {
    switch (rarity) {
    case RarityCategory::Rare: return cardBackBlue;
    case RarityCategory::Epic: return cardBackPurple;
    case RarityCategory::Legend: return cardBackOrange;
    default: return cardBackSoftBlue;
    }
}

PictureRef GetPowerupCard(PowerupType type, CardSize size) {
    return picture(std::string("powerup/") + enumName(type) + (size == CardSize::Mini ? "_mini" : ""));
}

OfferSprite GetShopOfferSprite(const BaseOffer& offer) {
    // A bundle with a negative avatar id has no avatar to show and goes on to the switch, where
    // its type can still give it a chest.
    if (const auto* bundle = dynamic_cast<const AvatarBundleOffer*>(&offer); bundle && bundle->avatarId >= 0)
        return {.avatar = AvatarItemData::byId(bundle->avatarId)};
    if (const auto* cards = dynamic_cast<const AvatarCardOffer*>(&offer))
        return {.avatar = AvatarItemData::byId(cards->avatarId)};
    if (const auto* powerup = dynamic_cast<const PowerupOffer*>(&offer))
        return {GetPowerupCard(powerup->powerType)};

    // Reached when no class above settled the offer. A type without a case gives neither picture
    // nor avatar.
    switch (offer.type) {
    case OfferType::AvatarBundle:
    case OfferType::MixBundle:
    case OfferType::PowerupBundle: return {getSprite(offer.getImgType(), chestSprites)};
    case OfferType::Gold: return {getSprite(offer.getImgType(), shopGoldSprites)};
    case OfferType::Diamond: return {getSprite(offer.getImgType(), diamondSprites)};
    case OfferType::Energy: return {picture(energySpr)};
    default: return {};
    }
}

} // namespace spotkick::view::ImageCatalog
