/*
 * Defines named scenes that put the chest show and the slot popup on screen with fixed data. The
 * chest scenes share one rich chest and differ in the button pressed for them; the slot scenes
 * differ only in the key they pass.
 */
#include "engine/controls/Button.h"
#include "engine/scene/Scene.h"
#include "foundation/ui/BasePopup.h"
#include "screens/collection/chests/ChestSlotDetailPopup.h"
#include "screens/collection/rewards/ShowReward.h"

namespace spotkick::view {

using namespace model;

namespace {

/// Opens the show of a rich chest, and presses one of its buttons once the bag has landed.
void openChest(const char* button) {
    showChests(
        {{.imgType = 3,
          .golds = 1250,
          .diamonds = 30,
          .energyDrinks = 1,
          .category = RarityCategory::Epic,
          .powerups = {{.type = PowerupType::FireShoot, .amount = 4}, {.type = PowerupType::FreezePlayer, .amount = 2}},
          .gameItemCards = {{.itemId = 2, .amount = 12}, {.itemId = 5, .amount = 6}, {.itemId = 10, .amount = 2}},
          .unlockedItemIds = {3}}});
    // The show must already be the last popup here, so this has to follow showChests directly.
    const BasePopup& show = *BasePopup::getLastPopup();
    // A null name plans no press, which leaves the bag untouched.
    if (button)
        show.after(1.3f, [&show, button] { show.node().find(button)->get<Button>()->click(); });
}

const Scene shut{"Chest", [] { openChest(nullptr); }};
const Scene card{"ChestCard", [] { openChest("nextBtn"); }, 3};
const Scene summary{"ChestSummary", [] { openChest("skipBtn"); }, 3.5f};

const Scene waiting{"ChestSlotDetail", [] { openChestSlot("s2"); }};
const Scene counting{"ChestSlotDetailCounting", [] { openChestSlot("s1"); }};
const Scene slotsFull{"ChestSlotDetailFull", [] { openChestSlot({}); }};

} // namespace

} // namespace spotkick::view
