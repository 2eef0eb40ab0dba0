/*
 * Leads the player from the main screen to the team screen, past a locked avatar, and on to
 * upgrading and choosing another. `isAvailable` picks both avatars and stores their ids, which the
 * steps read when they run, so it must have returned true before the tour starts. The upgrade step
 * presses its button and then waits for `next` to be called from elsewhere.
 */
#include "tutorial/tours/AvatarUpgradeSequence.h"

#include "foundation/model/DataProxy.h"
#include "screens/collection/avatars/TeamScreen.h"

namespace spotkick::tutorial {

using enum GuideLocation;
using namespace model;

namespace {

constexpr int kLeastMatches = 3;

// Needs an avatar that has a next level, since its data is dereferenced unchecked.
int upgradePrice(const AvatarItemData* avatar) {
    return avatar->nextLevelData()->requires_.golds;
}

/// Of those that have their cards and are not in use.
const AvatarItemData* cheapestUpgrade() {
    auto ready = UserInventoryState::getLevelUpReadyAvatarsFromInventory(UserInventoryState::Locked::Exclude);
    std::erase_if(ready, [](const AvatarItemData* avatar) { return avatar->id == ownTeam().avatarId; });
    // `min` may not be given an empty range, hence the test before it.
    return ready.empty() ? nullptr : std::ranges::min(ready, {}, upgradePrice);
}

// True for an avatar at level 0 with some cards but too few to unlock it; an item of another class
// fails the cast and gives false.
bool isPartlyCollected(const GameItem* item) {
    const auto* avatar = dynamic_cast<const AvatarItemData*>(item);
    return avatar && avatar->level == 0 && avatar->cardAmount > 0 && !avatar->hasCardsForNextLevel();
}

} // namespace

void AvatarUpgradeSequence::createActions() {
    id = "AvatarUpgradeSequence";
    add({onScreen("buttons/teamBtn"), LowerLeft, "TUTO_SEQ_AVATAR_UPGRADE_0"});
    // Wrapped in a lambda because `findListItem` scrolls the list at once, which must wait until
    // the team screen is open.
    add([this] {
        focusOn({findListItem(lockedAvatarId), UpperRight, "TUTO_SEQ_AVATAR_UPGRADE_1", OnTap::JustGoOn,
                 TapArea::WholeLayer});
    });
    add([this] { focusOn({findListItem(avatarId), UpperRight, "TUTO_SEQ_AVATAR_UPGRADE_2"}); });
    add([this] {
        focusOn({childOf(findListItem(avatarId), "btns/upgradeBtn"), UpperRight, "TUTO_SEQ_AVATAR_UPGRADE_3",
                 OnTap::PressAndWait});
    });
    add([this] { showSelectBtn(); });
    addClosingLine();
}

bool AvatarUpgradeSequence::isAvailable() {
    if (!isDueOnMainScreen() || matchCount() < kLeastMatches)
        return false;
    const std::vector<GameItem*> owned = UserInventoryState::getFromInventoryByType(GameItemType::Avatar);
    const bool knowsHow = std::ranges::any_of(owned, [](const GameItem* avatar) { return avatar->level > 1; });
    const AvatarItemData* cheapest = cheapestUpgrade();
    const auto locked = std::ranges::find_if(owned, isPartlyCollected);
    // `cheapest` is tested before its price is read. Gold equal to the price is enough: 200 for a
    // price of 200 passes, 199 does not.
    if (knowsHow || !cheapest || DataProxy::gameState().golds < upgradePrice(cheapest) || locked == owned.end())
        return false;
    avatarId = cheapest->id;
    lockedAvatarId = (*locked)->id;
    return true;
}

Locator AvatarUpgradeSequence::findListItem(int id) {
    if (const auto* screen = dynamic_cast<view::TeamScreen*>(view::BaseScreen::currentScreen()))
        screen->avatarList->Show(screen->getItemIndex(id), /*forceShow=*/true);
    return onScreen("list/Viewport/Content/item" + std::to_string(id));
}

void AvatarUpgradeSequence::showSelectBtn() {
    // There is nothing left to choose if the avatar is already in use, so the step is skipped.
    if (avatarId == ownTeam().avatarId)
        return next();
    focusOn({childOf(findListItem(avatarId), "btns/selectBtn"), UpperRight, "TUTO_SEQ_AVATAR_UPGRADE_4"});
}

} // namespace spotkick::tutorial
