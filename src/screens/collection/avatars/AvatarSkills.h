#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/model/GameItem.h"
#include "foundation/widgets/StandardBar.h"

namespace spotkick::view {

/// The four skills of an avatar's level, as bars and numbers. Layouts use the AvatarSkills piece.
class AvatarSkills : public Component {
public:
    /// A next level is marked on the bars. With a colour, its gains are written after the numbers too.
    void show(const model::AvatarLevelData& level, const model::AvatarLevelData* next = nullptr,
              std::string_view gainColor = {});

    /// What follows a skill to tell its gain, in a colour such as "#5FB500".
    static std::string gainText(int gain, std::string_view color);
};

} // namespace spotkick::view
