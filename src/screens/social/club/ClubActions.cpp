/*
 * Holds the small steps that the club screens share: checks on the player's club and features,
 * notices after requests, and moves to a profile or a club card.
 */
#include "screens/social/club/ClubActions.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/NotifBar.h"
#include "screens/social/club/OpenClub.h"
#include "screens/social/profile/OpenProfile.h"
#include "shell/LevelManager.h"

namespace spotkick::view {

using model::DataProxy;

bool isOwnClub(std::string_view clubId) {
    // A player without a club has an empty id, which must not match another empty one.
    return !clubId.empty() && clubId == DataProxy::gameState().clubId;
}

bool requireFeature(std::string_view feature, std::string_view lockedKey) {
    const bool isUnlocked = DataProxy::gameState().unlockedFeatures.has(feature);
    // The level is raised by one for the text, so a result of 4 is shown as 5.
    if (!isUnlocked)
        showAlert(Translate(lockedKey, shell::LevelManager::getLevelByUnlockFeature(feature) + 1));
    return isUnlocked;
}

void confirm(std::string_view noticeKey, std::string_view name, std::optional<ClubEventType> event) {
    showNotice(Translate(noticeKey, escapeMarkup(name)));
    if (event)
        AnalyticsManager::ClubEvent(*event);
}

std::function<void(bool)> confirmWith(std::string noticeKey, std::string name, std::optional<ClubEventType> event) {
    // Captures copies of the strings, because the completion runs after the caller's own have
    // gone.
    return [=](bool success) {
        if (success)
            confirm(noticeKey, name, event);
    };
}

void openMemberProfile(const model::ClubMember& member) {
    openProfile(member.userId, member.userdb, {.animate = true});
}

void enterClub(const std::string& clubId) {
    openClub(clubId, {.animate = true, .hideOtherPopupus = true});
    // The suggestions may not be open, as when the player joined from a card.
    if (BasePopup* suggestions = BasePopup::getPopupByType(PopupType::ClubSuggest))
        suggestions->remove();
}

} // namespace spotkick::view
