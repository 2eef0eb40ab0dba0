/*
 * Keeps three things in step: the sorted list of power-ups, the three slots and the choice stored
 * in the user settings. updateVisual loads everything from the game state and the settings, on
 * opening and again whenever the game state is saved. setSlot goes the other way: it changes one
 * slot in memory, redraws the rows and slots, then stores the choice. Since a later updateVisual
 * overwrites selectedPowerups with the stored choice, a change that isn't stored at once would be
 * lost.
 */
#include "screens/collection/powerups/PowerupSelectionPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/HelperFunctions.h"
#include "online/ServerConnector.h"
#include "screens/collection/shop/OfferRules.h"
#include "screens/collection/shop/ShopPopup.h"
#include "screens/collection/unlock/UnlockPopup.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

using namespace model;

namespace {

// Slot 0 is open from the start, slot 1 follows SecondPowerup, and any other index is taken as the
// third slot.
bool isSlotUnlocked(size_t slot) {
    const UnlockedFeatures& features = DataProxy::gameState().unlockedFeatures;
    return slot == 0 || (slot == 1 ? features.SecondPowerup : features.ThirdPowerup);
}

void upgrade(PowerupType type) {
    const PowerupData* powerup = PowerupData::GetPowerup(type);
    const PowerupLevelData* next = powerup ? powerup->nextLevelData() : nullptr;
    // Ends without a server call when the type is unknown, has no next level, or ResourceControl
    // turns its requirements down.
    if (!next || !ResourceControl(next->requires_))
        return;
    // The level is copied before the request goes out, so the popup gets the level from before the
    // upgrade even if the data has changed when the reply arrives.
    net::backEnd().callPowerupUpgrade(type, [type, oldLevel = powerup->level](bool success) {
        if (!success)
            return;
        UnlockPopup::create().showPowerup(type, oldLevel);
        AnalyticsManager::PowerupUpgrade(enumName(type));
    });
}

const Scene scene{"PowerupSelection", [] { openPopup(PopupType::PowerupSelection); }};

} // namespace

SPOTKICK_COMPONENT(PowerupSelectionPopup);

void PowerupSelectionPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    // The delegate has to be set before updateVisual, which makes the list ask for its rows.
    powerupList->listDelegate = this;
    // PowerupSlotItem treats its buttons as optional, but here each slot needs a removeBtn in the
    // layout, and the last one a buyBtn too.
    for (size_t slot = 0; slot < kSlotCount; ++slot)
        slots[slot]->removeBtn->onClick.connect([this, slot] { setSlot(slot, std::nullopt); });
    slots.back()->buyBtn->onClick.connect([] { confirmAndBuy(offerId::kThirdPowerupSlot); });
    DataProxy::instance().onGameStateSaved.connect(*this, &PowerupSelectionPopup::updateVisual);
    updateVisual();
}

void PowerupSelectionPopup::updateVisual() {
    const UserGameState& player = DataProxy::gameState();
    powerupTypes = player.powerups.keys();
    // False sorts before true, so unlocked types come first, each group in enum order. With types
    // 1 and 4 unlocked and 2 locked, the list reads 1, 4, 2.
    std::ranges::sort(powerupTypes, {},
                      [&player](PowerupType type) { return std::pair(!player.unlockedFeatures.has(type), type); });

    const std::vector stored = UserSettings::instance().powerups();
    // The stored list may be shorter than the slots or have gaps; both give an empty slot. One
    // stored entry fills slot 0 and leaves slots 1 and 2 empty.
    for (size_t slot = 0; slot < kSlotCount; ++slot)
        selectedPowerups[slot] =
            slot < stored.size() && stored[slot] ? std::optional(stored[slot]->type) : std::nullopt;
    // Comes after selectedPowerups is filled, because listItemUpdate marks the chosen rows from
    // it.
    powerupList->showItems();
    updateSelectedPowers();
}

Node& PowerupSelectionPopup::getListItem(int, int index) {
    const PowerupType type = powerupTypes[index];
    auto& row = powerupList->createItem<PowerupSelectionItem>("view/item/PowerupSelectionItem");
    row.node().name = enumName(type);
    listItemUpdate(row, type);
    // The handlers hold the type and not the index, which would point elsewhere once powerupTypes
    // is sorted anew.
    row.selectBtn->onClick.connect([this, type] { select(type); });
    row.upgradeBtn->onClick.connect([type] { upgrade(type); });
    row.buyBtn->onClick.connect([] { openShop(ShopTab::Deals); });
    return row.node();
}

void PowerupSelectionPopup::listItemUpdate(PowerupSelectionItem& row, PowerupType type) const {
    // An empty slot never equals a type, so the search needs no check for empty slots.
    if (const PowerupData* powerup = PowerupData::GetPowerup(type))
        row.show(*powerup, std::ranges::find(selectedPowerups, type) != selectedPowerups.end());
}

void PowerupSelectionPopup::updateSelectedPowers() {
    for (size_t index = 0; index < kSlotCount; ++index) {
        PowerupSlotItem& slot = *slots[index];
        const PowerupData* powerup =
            selectedPowerups[index] ? PowerupData::GetPowerup(*selectedPowerups[index]) : nullptr;
        // Must be tested before clear and the assignment below, while the slot still holds what it
        // showed last. The animation thus plays when an empty slot gets filled, not when one
        // power-up replaces another.
        if (powerup && !slot.powerupData)
            slot.showUpAnim();
        slot.clear();
        if (powerup)
            slot.powerupData = *powerup;
        slot.show();
    }
    // The locked looks go on last, since clear hides the lock panel and the buy button.
    if (!isSlotUnlocked(1))
        slots[1]->showLocked();
    if (!isSlotUnlocked(2)) {
        const BaseOffer* offer = shell::ShopManager::getOfferById(offerId::kThirdPowerupSlot);
        // Without the offer the button stays visible, but with a default requirement and no
        // response to clicks.
        slots[2]->showBuy(offer ? offer->require : RequirementData{});
        slots[2]->buyBtn->setInteractive(offer != nullptr);
    }
}

// Takes the first slot that is both empty and unlocked: with slot 0 filled, slot 1 locked and slot
// 2 bought, the type goes to slot 2. If there is none, the filled slots shake.
void PowerupSelectionPopup::select(PowerupType type) {
    for (size_t slot = 0; slot < kSlotCount; ++slot)
        if (!selectedPowerups[slot] && isSlotUnlocked(slot))
            return setSlot(slot, type);
    for (const auto& slot : slots)
        slot->shakeAnim();
}

void PowerupSelectionPopup::setSlot(size_t slot, std::optional<PowerupType> type) {
    selectedPowerups[slot] = type;
    // Updates the existing rows in place instead of building the list again.
    for (PowerupSelectionItem* row : powerupList->content().getAll<PowerupSelectionItem>())
        if (row->powerupData)
            listItemUpdate(*row, row->powerupData->type);
    updateSelectedPowers();
    saveSelectedPowerups();
}

void PowerupSelectionPopup::saveSelectedPowerups() const {
    std::vector<std::string> names;
    // Writes an entry for an empty slot too, so that each power-up is found at its own index when
    // updateVisual reads the list.
    for (const auto& type : selectedPowerups)
        names.emplace_back(type ? enumName(*type) : "");
    UserSettings::instance().savePowerups(names);
}

} // namespace spotkick::view
