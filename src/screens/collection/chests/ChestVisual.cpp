/*
 * Draws a chest picture by number, with its shadow and an optional slot back.
 */
#include "screens/collection/chests/ChestVisual.h"

#include "core/Log.h"
#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {

constexpr std::string_view kEmptyBack = "ui/inset";

SPOTKICK_COMPONENT(ChestVisual);

void ChestVisual::show(int imgType, std::optional<model::RarityCategory> slotBack) {
    img->setActive(true);
    shadowImg->setActive(true);
    // Type 3 looks up the chestSprites prefix followed by 3; an unknown type is logged and the
    // former picture stays.
    if (PictureRef chest = findPicture(std::string(ImageCatalog::chestSprites) + std::to_string(imgType)))
        img->setPicture(std::move(chest));
    else
        log::error("imgType is not defined in chestSprites, imgType: {}", imgType);

    backImg->setActive(slotBack.has_value());
    if (slotBack)
        backImg->setPicture(getRarityBack(*slotBack));
}

void ChestVisual::hide() {
    img->setActive(false);
    shadowImg->setActive(false);
    // Only the picture changes, so a back that was switched off stays off.
    backImg->setPicture(kEmptyBack);
}

std::string_view ChestVisual::getRarityBack(model::RarityCategory category) {
    using enum model::RarityCategory;
    // Relies on the enum running from Common to Legend; values outside get the empty back.
    return category >= Common && category <= Legend ? ImageCatalog::cardBackOf(category) : kEmptyBack;
}

} // namespace spotkick::view
