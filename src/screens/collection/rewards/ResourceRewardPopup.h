/*
 * Holds one ready-made panel for each kind of resource and one for a power-up, and show activates
 * those that the prize needs. allPanels remembers them, so the glow steps reach only the cards in
 * use.
 */
#pragma once

#include "engine/clip/ClipPlayer.h"
#include "foundation/model/PrizeData.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ResourceEffect.h"
#include "screens/collection/rewards/ResourceRewardPowerupPanel.h"
#include "screens/collection/rewards/ResourceRewardResourcePanel.h"

namespace spotkick::view {

/// Shows a prize that has been granted, and lets its icons fly to the counters. It stays away during a tour.
class ResourceRewardPopup : public BasePopup {
public:
    // Closes the popup again during a tour or when no amount is above zero. Meant for one call per
    // popup, since allPanels only grows and the handlers are connected on each call.
    void show(const model::PrizeData& prizeData);

private:
    using BasePopup::show;

    void addCard(RewardCard& card);
    void onClipEvent(const TrackEntry&, const std::string& event);
    void showPanelsIntroAnim();
    void showPanelsOutroAnim();
    // Does nothing when the card's amount is zero.
    void flyIcons(ResourceRewardResourcePanel& card, ResourceEffect& effect, std::string_view target,
                  audio::Audio& sound);

    Child<ResourceRewardResourcePanel> fanPanel{this, "fanPanel"};
    Child<ResourceRewardResourcePanel> goldPanel{this, "goldPanel"};
    Child<ResourceRewardResourcePanel> diamondPanel{this, "diamondPanel"};
    Child<ResourceRewardResourcePanel> energyDrinkPanel{this, "energyDrinkPanel"};
    Child<ResourceRewardPowerupPanel> powerupPanel{this, "powerupPanel"};
    Child<Button> okBtn{this, "okBtn"};
    Child<ClipPlayer> animCont{this, "animCont"};
    Child<ResourceEffect> fanEffect{this, "fanEffect"};
    Child<ResourceEffect> goldEffect{this, "goldEffect"};
    Child<ResourceEffect> diamondEffect{this, "diamondEffect"};

    // Points to the panels above without owning them, in the order fans, gold, diamonds, energy
    // drinks, power-up.
    std::vector<RewardCard*> allPanels;
};

} // namespace spotkick::view
