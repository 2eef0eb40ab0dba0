#pragma once

#include <optional>

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "foundation/model/RarityCategory.h"

namespace spotkick::view {

/// The picture of a chest, with or without the back of a slot. Layouts use the ChestVisual piece.
class ChestVisual : public Component {
public:
    /// Given a rarity, the chest stands on the slot back of that rarity.
    void show(int imgType, std::optional<model::RarityCategory> slotBack = {});
    /// A slot back stays, as an empty one.
    void hide();

    static std::string_view getRarityBack(model::RarityCategory category);

private:
    Child<Image> backImg{this, "backImg"};
    Child<Image> img{this, "img"};
    Child<Image> shadowImg{this, "shadowImg"};
};

} // namespace spotkick::view
