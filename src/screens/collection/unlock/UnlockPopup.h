#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/collection/unlock/UnlockPopupAvatarPanel.h"
#include "screens/collection/unlock/UnlockPopupFeaturePanel.h"
#include "screens/collection/unlock/UnlockPopupPowerupPanel.h"
#include "screens/collection/unlock/UnlockPopupStadPanel.h"

namespace spotkick::view {

/// Celebrates something that has been unlocked or upgraded. It stays away during a tour.
/// Set `onDestroyCallback` for what is to follow it; it never closes before its first frame.
class UnlockPopup : public BasePopup {
public:
    static UnlockPopup& create() { return createPopup<UnlockPopup>(PopupType::Unlock); }

    void showAvatar(const model::AvatarItemData& avatar, int oldLevel = UnlockPanel::kNewUnlock);
    void showPowerup(model::PowerupType type, int oldLevel = UnlockPanel::kNewUnlock);
    void showStad(const model::StadItemData& stadium);
    /// By the name of its flag. One that has no celebration closes the popup.
    void showFeature(std::string feature);

    void showFlashEffect();

private:
    void start() override;
    void play(UnlockPanel& panel, int oldLevel, std::function<void()> init);

    Child<SkeletonView> celebrationSkeleton{this, "celebrationSkeleton"};
    Child<UnlockPopupAvatarPanel> avatarPanel{this, "avatarPanel"};
    Child<UnlockPopupStadPanel> stadPanel{this, "stadPanel"};
    Child<UnlockPopupPowerupPanel> powerupPanel{this, "powerupPanel"};
    Child<UnlockPopupFeaturePanel> featurePanel{this, "featurePanel"};
    Child<> flashEffectImg{this, "flashEffectImg"};
    Child<Text> headlineTxt{this, "headlineTxt"};
    Child<> fanfare{this, "fanfare"};

    bool hasNothingToShow = false;
};

} // namespace spotkick::view
