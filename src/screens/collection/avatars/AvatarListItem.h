#pragma once

#include "foundation/widgets/PlayerAvatar.h"
#include "foundation/widgets/StandardBar.h"
#include "screens/collection/avatars/AvatarSkillPanel.h"

namespace spotkick::view {

/// An avatar's card, with the cards collected towards its next level. Layouts use the AvatarListItem piece.
class AvatarListItem : public Component {
public:
    struct Options {
        bool playBarAnim = false;
        bool alwaysUnlocked = false;
    };

    void show(int avatarId, Options options);

private:
    void fillBar(int cards, int required, std::string readyKey);

    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<Image> backImg{this, "backImg"};
    Child<Text> nameTxt{this, "nameTxt"};
    Child<StandardBar> levelBar{this, "levelBar"};
    Child<> readyPanel{this, "readyPanel"};
    Child<Text> readyPanelTxt{this, "readyPanelTxt"};
    OptionalChild<AvatarSkillPanel> avatarSkillPanel{this, "avatarSkillPanel"};
};

} // namespace spotkick::view
