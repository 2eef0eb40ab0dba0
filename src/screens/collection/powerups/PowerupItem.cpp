/*
 * Draws a power-up's card from powerupData, which must be set before show. The layout's attributes
 * pick the card size, show fills the picture and texts, and updateBackground colours the card by
 * rarity. Optional parts that a layout leaves out are skipped.
 */
#include "screens/collection/powerups/PowerupItem.h"

#include "engine/layout/Attributes.h"
#include "foundation/text/Casing.h"
#include "foundation/text/Translate.h"

namespace spotkick::view {

namespace {

/// By rarity.
constexpr Color kTitleColors[] = {Color::rgb(0x4E9BD4), Color::rgb(0x2358DB), Color::rgb(0x8234E8),
                                  Color::rgb(0xF27D0C)};

void fill(const OptionalChild<Text>& text, std::string value) {
    if (text)
        text->setText(std::move(value));
}

} // namespace

SPOTKICK_COMPONENT(PowerupItem);

void PowerupItem::configure(const Attributes& attributes) {
    bool mini = false;
    attributes.read("mini", mini);
    cardSize = mini ? ImageCatalog::CardSize::Mini : ImageCatalog::CardSize::Full;
}

void PowerupItem::show() {
    if (!powerupData)
        return;
    img->setPicture(ImageCatalog::GetPowerupCard(powerupData->type, cardSize));
    fill(nameTxt, ToUpper(powerupData->translatedTitle()));
    // Levels are stored from 0, so a stored 0 reads as level 1.
    fill(levelTxt, TranslateUpper("LEVEL") + " " + std::to_string(powerupData->level + 1));
    fill(amountTxt, std::to_string(powerupData->amount) + "X");
    updateBackground(powerupData->type);
}

void PowerupItem::clear() {
    powerupData.reset();
    for (const auto* text : {&nameTxt, &amountTxt, &levelTxt})
        fill(*text, {});
}

void PowerupItem::updateBackground(model::PowerupType type) {
    // The rarity comes from the data found by type, not from powerupData, and falls back to Common
    // when none is found.
    const model::PowerupData* owned = model::PowerupData::GetPowerup(type);
    const auto rarity = owned ? owned->category : model::RarityCategory::Common;
    // Four colours give indices 0 to 3; a higher rarity value takes the last.
    const size_t index = std::min(static_cast<size_t>(rarity), std::size(kTitleColors) - 1);
    setBackground(ImageCatalog::cardBackOf(rarity), kTitleColors[index]);
}

std::string PowerupItem::descriptionOf(model::PowerupType type) {
    // The key uses the enum's number, so a type of value 2 reads POWERUP_DESC_2 and renumbering
    // would mix up the texts.
    return Translate("POWERUP_DESC_" + std::to_string(static_cast<int>(type)));
}

void PowerupItem::setBackground(std::string_view back, Color title) {
    if (backImg)
        backImg->setPicture(back);
    if (titleImg)
        titleImg->color = title;
}

} // namespace spotkick::view
