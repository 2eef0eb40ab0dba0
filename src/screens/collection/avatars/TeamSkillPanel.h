#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "foundation/model/TeamInfoData.h"

namespace spotkick::view {

/// The speed and shot bars of a team's avatar. Layouts use the TeamSkillPanel piece.
class TeamSkillPanel : public Component {
public:
    /// An avatar or a level that the catalogue lacks shows empty bars.
    void show(const model::TeamInfoData& teamInfo);

private:
    Child<Image> moveSkillImg{this, "move/bar"};
    Child<Image> shootSkillImg{this, "shoot/bar"};
};

} // namespace spotkick::view
