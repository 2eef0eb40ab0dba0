#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/model/RarityCategory.h"

namespace spotkick::view {

/// An avatar's overall skill on the badge of its rarity. Layouts use the AvatarSkillPanel piece.
class AvatarSkillPanel : public Component {
public:
    void show(model::RarityCategory rarity, int overallSkill);

    Child<Image> img{this, "img"};
    Child<Text> txt{this, "txt"};
};

} // namespace spotkick::view
