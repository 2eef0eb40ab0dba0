/*
 * Places a menu beside a friend's row and ties each choice to an analytics entry followed by a
 * profile, challenge, gift or removal call.
 */
#include "screens/social/friends/UserMenuPopover.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "screens/social/profile/OpenProfile.h"
#include "shell/FriendManager.h"

namespace spotkick::view {

constexpr const char* kAnalyticsPlace = "user_menu";

SPOTKICK_COMPONENT(UserMenuPopover);

void UserMenuPopover::showFor(const model::Friend& person, const Node& row) {
    showBeside(row);
    // Each handler copies the friend, since it runs after showFor has returned, when the
    // referenced entry may be gone.
    onChoice(*profileBtn, [person] {
        AnalyticsManager::ButtonLog("menuProfile");
        openProfile(person.userId, person.userdb);
    });
    onChoice(*challengeBtn, [person] {
        AnalyticsManager::ChallengeSent(kAnalyticsPlace);
        shell::FriendManager::sendChallenge(person);
    });
    onChoice(*sendGiftBtn, [person] {
        AnalyticsManager::FriendGiftSent(kAnalyticsPlace);
        shell::FriendManager::sendGift(person);
    });
    onChoice(*removeBtn, [person] {
        AnalyticsManager::ButtonLog("menuRemove");
        shell::FriendManager::removeFriend(person);
    });
}

} // namespace spotkick::view
