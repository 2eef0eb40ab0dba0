/*
 * Declares a list cell that the team screen assigns to an avatar and can reassign later. The cell
 * holds only its place, its avatar's id and a possibly resting button, and takes the rest from the
 * player's state on each redraw. Its child members are bound by name or path to nodes of the
 * card's layout.
 */
#pragma once

#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/PlayerAvatar.h"
#include "foundation/widgets/Tembrane.h"
#include "screens/collection/avatars/AvatarSkillPanel.h"
#include "screens/collection/avatars/AvatarSkills.h"

namespace spotkick::view {

/// One avatar's card on the team screen, from which it is unlocked, upgraded and selected.
class TeamScreenItem : public ICell {
public:
    // Serves both first use and reuse: it stores the place and the id, then redraws even if
    // neither has changed.
    void init(int listIndex, int id);
    /// Redraws from the player's state.
    void show();

    // The place in the screen's sorted ids, kept so that an update can look up which avatar now
    // belongs there.
    int index = 0;
    int avatarId = 0;

private:
    void awake() override;
    void showCommonVisual(const model::AvatarItemData& state, bool isSelected);
    void showLockedItem(const model::AvatarItemData& state);
    // Expects showCommonVisual to have run, as does showLockedItem: that hides the frame and
    // chooses the visible buttons.
    void showReadyItem(const model::AvatarItemData& state, bool isSelected);
    void showFrame(std::string_view animation);
    /// Keeps a button disabled for a moment, whatever redraws come meanwhile.
    void rest(CustomButton& button);
    void levelUpgradeBtnHandler();
    void infoBtnHandler();

    Child<Image> backImg{this, "backImg"};
    Child<SkeletonView> frameSkeleton{this, "frameSkeleton"};
    Child<> selectedBack{this, "selectedBack"};
    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<Text> nameTxt{this, "nameTxt"};
    Child<Text> levelTxt{this, "levelTxt"};
    Child<AvatarSkillPanel> overall{this, "avatarSkillPanel"};
    Child<> nextOverallPanel{this, "nextOverallPanel"};
    Child<Text> nextOverallTxt{this, "nextOverallTxt"};
    Child<Text> maxTxt{this, "maxTxt"};
    Child<AvatarSkills> skills{this, "skills"};
    Child<StandardBar> levelBar{this, "levelBar"};
    Child<> statePanel{this, "statePanel"};
    Child<Text> stateInfoTxt{this, "stateInfoTxt"};
    Child<> lockImg{this, "lockImg"};
    Child<> cardImg{this, "cardImg"};
    Child<> unlockImg{this, "unlockImg"};
    Child<> maxLevelTxt{this, "maxLevelTxt"};
    Child<CustomButton> levelUpgradeBtn{this, "btns/upgradeBtn"};
    Child<CustomButton> unlockBtn{this, "btns/unlockBtn"};
    Child<CustomButton> selectBtn{this, "btns/selectBtn"};
    Child<Button> infoBtn{this, "infoBtn"};
    Child<Button> infoPanelBtn{this, "infoPanel"};
    Child<Text> infoTxt{this, "infoTxt"};

    // Null, or one of this card's own buttons while its timer runs. One button rests at a time.
    CustomButton* resting = nullptr;
};

} // namespace spotkick::view
