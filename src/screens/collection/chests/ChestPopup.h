#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/ui/BasePopup.h"
#include "screens/collection/chests/ChestSumPanel.h"
#include "screens/collection/chests/ChestUnlockItemPanel.h"
#include "screens/collection/rewards/ResourceRewardAvatarPanel.h"
#include "screens/collection/rewards/ResourceRewardPowerupPanel.h"
#include "screens/collection/rewards/ResourceRewardResourcePanel.h"

namespace spotkick::view {

/// The show of one opened chest: a bag falls in, throws a card at each tap, and ends on a summary.
/// Open it with `showChests` or `showClaimedReward`.
class ChestPopup : public BasePopup {
public:
    /// Goes on by itself with the rest of the list. A `forceImgType` of 0 or more replaces the first bag's look.
    void show(std::vector<model::Chest> chests, int index, int forceImgType);

    const model::Chest& chest() const { return allChests[chestIndex]; }

private:
    using BasePopup::show;

    void buildCards();
    void startAnimations(int chestImgType);
    void onBagEvent(const TrackEntry&, const std::string& event);
    void onBagComplete(const TrackEntry& entry);
    void throwNextCard();
    void nextBtnHandler();
    void skipBtnHandler();
    void showSummary();
    void endChest();
    void leave();

    Child<SkeletonView> chestAnim{this, "chestAnim"};
    Child<SkeletonView> bgAnim{this, "bgAnim"};
    Child<SkeletonView> vfxAnim{this, "vfxAnim"};
    Child<ResourceRewardResourcePanel> diamondPanel{this, "diamondPanel"};
    Child<ResourceRewardResourcePanel> goldPanel{this, "goldPanel"};
    Child<ResourceRewardResourcePanel> energyPanel{this, "energyPanel"};
    Child<ResourceRewardPowerupPanel> powerupPanel{this, "powerupPanel"};
    Child<ResourceRewardAvatarPanel> avatarPanel{this, "avatarPanel"};
    Child<ChestUnlockItemPanel> unlockPanel{this, "unlockPanel"};
    Child<ChestSumPanel> sumPanel{this, "sumPanel"};
    Child<> bag{this, "bag"};
    Child<ParticleSystem> cardBurst{this, "cardBurst"};
    Child<> remainIndicator{this, "remainIndicator"};
    Child<Text> remainTxt{this, "remainTxt"};
    Child<Text> titleTxt{this, "titleTxt"};
    Child<> openHint{this, "openHint"};
    Child<Button> nextBtn{this, "nextBtn"};
    Child<Button> skipBtn{this, "skipBtn"};

    std::vector<model::Chest> allChests;
    int chestIndex = 0;
    /// In the order in which they are thrown.
    std::vector<RewardCard*> panels;
    int shownItemCount = 0;
};

} // namespace spotkick::view
