/*
 * Reads the player's avatars and sends selecting, unlocking and upgrading to the back end. The
 * player's inventory record takes precedence over the catalogue's, and both ordering and actions
 * build on that. An unlock or upgrade checks its obstacles in turn and stops at the first, so a
 * request goes out when nothing is lacking. What follows a request waits for its success, except
 * the selection's analytics.
 */
#include "screens/collection/avatars/AvatarActions.h"

#include <algorithm>

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/HelperFunctions.h"
#include "online/ServerConnector.h"
#include "screens/collection/shop/ResourceRequirePopup.h"
#include "screens/collection/shop/ShortfallText.h"
#include "screens/collection/unlock/UnlockPopup.h"
#include "shell/MissionEventManager.h"
#include "shell/Tours.h"

namespace spotkick::view {

using namespace model;
using shell::MissionEventManager;

// Avatars without an inventory record get level -1, which sets them apart from owned records still
// at level 0. The id must be in the catalogue, as its record is read without a check.
static auto orderKey(int avatarId) {
    const auto* owned = UserInventoryState::getFromInventory<AvatarItemData>(avatarId);
    return std::tuple(owned ? owned->level : -1, owned && owned->hasCardsForNextLevel(),
                      -AvatarItemData::byId(avatarId)->overallMaxSkill());
}

AvatarItemData avatarStateOf(int avatarId) {
    const AvatarItemData* avatar = UserInventoryState::getFromInventory<AvatarItemData>(avatarId);
    if (!avatar)
        avatar = AvatarItemData::byId(avatarId);
    return avatar ? *avatar : AvatarItemData{};
}

std::vector<int> avatarsInOrder() {
    std::vector<int> ids;
    for (const GameItem* avatar : GameItem::GetGameItemsByType(GameItemType::Avatar))
        ids.push_back(avatar->id);
    // The key sorts upwards and the reversal turns it round, so high levels and ready avatars
    // lead. The maximum skill is negated to survive that: 60 and 80 become -60 and -80, and 60
    // ends up ahead.
    std::ranges::stable_sort(ids, {}, orderKey);
    std::ranges::reverse(ids);
    return ids;
}

void selectAvatar(int avatarId, std::function<void()> onSelected) {
    TeamInfoData teamInfo = ownTeam();
    teamInfo.avatarId = avatarId;
    net::backEnd().callUpdateTeamInfo(teamInfo, [onSelected](bool success) {
        if (success)
            onSelected();
    });
    AnalyticsManager::AvatarSelect(avatarId);
}

void unlockAvatar(int avatarId) {
    const AvatarItemData avatar = avatarStateOf(avatarId);
    const AvatarLevelData* next = avatar.nextLevelData();
    if (!next || avatar.level > 0)
        return;
    const int missingCards = next->cardRequires - avatar.cardAmount;
    // Levels count from zero here but from one in the text: an unlockLevel of 4 is announced as 5.
    if (ownTeam().level < avatar.unlockLevel) {
        showAlert(unlockShortfallText(avatar.unlockLevel + 1, missingCards));
    } else if (missingCards > 0) {
        showAlert(missingCardsText(missingCards));
    } else if (ResourceControl(next->requires_)) {
        net::backEnd().callItemlevelUpgrade(avatarId, [avatar](bool success) {
            if (!success)
                return;
            UnlockPopup::create().showAvatar(avatar);
            MissionEventManager::checkEvent(MissionEventType::GameItemCollect, {.itemType = GameItemType::Avatar});
        });
    }
}

void upgradeAvatar(int avatarId, std::function<void(const AvatarItemData&)> onUpgraded) {
    const AvatarItemData avatar = avatarStateOf(avatarId);
    const AvatarLevelData* next = avatar.nextLevelData();
    if (!next)
        return;
    if (!avatar.hasCardsForNextLevel())
        return ResourceRequirePopup::create().showCardRequire(next->cardRequires - avatar.cardAmount);
    if (!ResourceControl(next->requires_))
        return;
    // The lambda keeps the record from before the request, so a rise from level 3 is reported as 3
    // + 1 = 4 even if the inventory has changed meanwhile.
    net::backEnd().callItemlevelUpgrade(avatarId, [avatar, onUpgraded](bool success) {
        if (!success)
            return;
        onUpgraded(avatar);
        MissionEventManager::checkEvent(MissionEventType::GameItemUpgrade);
        AnalyticsManager::AvatarLevelUpgrade(avatar.id, avatar.level + 1);
        shell::Tours::next();
    });
}

} // namespace spotkick::view
