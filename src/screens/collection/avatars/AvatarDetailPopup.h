#pragma once

#include "engine/clip/ClipPlayer.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/PlayerAvatar.h"
#include "screens/collection/avatars/AvatarSkillPanel.h"
#include "screens/collection/avatars/AvatarSkills.h"

namespace spotkick::view {

/// One avatar at full size with its skills; the player's own can be selected and upgraded here.
class AvatarDetailPopup : public BasePopup {
public:
    struct Options {
        /// The player's copy and actions, in place of the catalogue's record.
        bool isUserAvatar = false;
        /// Opens with the level-up show.
        bool isNewAvatar = false;
    };

    void show(int id, Options options);

private:
    using BasePopup::show;
    void updateVisual();
    void showOwnership(const model::AvatarItemData& avatarData);
    void showNextLevel(const model::AvatarItemData& avatarData, const model::AvatarLevelData& next);
    Routine playAvatarAnim();

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> levelTxt{this, "levelTxt"};
    Child<Text> overallTxt{this, "overallTxt"};
    Child<Text> maxTxt{this, "maxTxt"};
    Child<Text> descTxt{this, "descTxt"};
    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<ClipPlayer> avatarClips{this, "avatar"};
    Child<ClipPlayer> levelupAnim{this, "levelupAnim"};
    Child<AvatarSkills> skills{this, "skills"};
    Child<AvatarSkillPanel> avatarSkillPanel{this, "avatarSkillPanel"};
    Child<> arrow{this, "statPanel/skillPanels/arrow"};
    Child<> cardsPanel{this, "cardsPanel"};
    Child<StandardBar> levelBar{this, "levelBar"};
    Child<> levelupReadyPanel{this, "levelupReadyPanel"};
    Child<> lockPanel{this, "lockPanel"};
    Child<CustomButton> selectBtn{this, "selectBtn"};
    Child<CustomButton> levelUpgradeBtn{this, "levelUpgradeBtn"};

    int avatarId = 0;
    bool isUserAvatar = false;
};

} // namespace spotkick::view
