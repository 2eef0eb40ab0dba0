#pragma once

#include "engine/controls/Button.h"
#include "engine/scene/Child.h"
#include "foundation/widgets/Photo.h"

namespace spotkick::view {

/// One logo to choose, a player's or a club's. Layouts put the logo into the LogoCell piece.
class LogoSelectionItem : public Component {
public:
    void show(int logoIndex, std::function<void(LogoSelectionItem&)> onTap);
    void select() { selectedImg->setActive(true); }
    void deselect() { selectedImg->setActive(false); }

    int index = 0;

private:
    OptionalChild<UserLogo> logo{this, "logo"};
    OptionalChild<ClubLogo> clubLogo{this, "clubLogo"};
    Child<> selectedImg{this, "selectedImg"};
    Child<Button> btn{this, "btn"};
};

} // namespace spotkick::view
