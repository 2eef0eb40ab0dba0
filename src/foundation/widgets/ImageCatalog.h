#pragma once

#include "engine/draw/Picture.h"
#include "foundation/model/PowerupData.h"

namespace spotkick::model {
struct AvatarItemData;
struct BaseOffer;
} // namespace spotkick::model

/// The pictures that data chooses.
namespace spotkick::view::ImageCatalog {

/// A list is a folder of pictures numbered from 0, indexed by an offer's or a reward's image type.
constexpr std::string_view diamondSprites = "diamond/";
constexpr std::string_view shopGoldSprites = "gold/";
constexpr std::string_view chestSprites = "chest/";
constexpr std::string_view avatarSkillBgs = "skillbg/";

constexpr std::string_view upgradeTokenSpr = "resource/upgradeToken";
constexpr std::string_view energySpr = "resource/energy";
constexpr std::string_view energyDrinkSpr = "resource/energyDrink";
constexpr std::string_view fanSpr = "resource/fan";
constexpr std::string_view cardBackSoftBlue = "cardback/softBlue";
constexpr std::string_view cardBackBlue = "cardback/blue";
constexpr std::string_view cardBackPurple = "cardback/purple";
constexpr std::string_view cardBackOrange = "cardback/orange";
constexpr std::string_view cardBackLocked = "cardback/locked";

/// An index beyond the list gives its last picture, and a negative one none.
PictureRef getSprite(int imgIndex, std::string_view list);
std::string_view cardBackOf(model::RarityCategory rarity);

enum class CardSize { Full, Mini };
PictureRef GetPowerupCard(model::PowerupType type, CardSize size = CardSize::Full);

/// What stands for an offer: a picture, an avatar, or neither.
struct OfferSprite {
    PictureRef image;
    const model::AvatarItemData* avatar = nullptr;
};
OfferSprite GetShopOfferSprite(const model::BaseOffer& offer);

} // namespace spotkick::view::ImageCatalog
