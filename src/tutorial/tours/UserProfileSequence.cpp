/*
 * Leads from the profile button to the statistics panel and the button for changing the name, once
 * at least four matches are counted. The panel has nothing to press, so a tap anywhere on the
 * layer goes on.
 */
#include "tutorial/tours/UserProfileSequence.h"

namespace spotkick::tutorial {

using enum GuideLocation;
using view::PopupType;

constexpr int kLeastMatches = 4;

void UserProfileSequence::createActions() {
    id = "UserProfileSequence";
    // Kept as a locator, not a node, because the hit area is looked up as its child.
    const Locator profileBtn = onScreen("topBar/team/profileBtn");
    add({.control = profileBtn,
         .guideLocation = LowerRight,
         .speakKey = "TUTO_USER_PROFILE_0",
         .hitArea = childOf(profileBtn, "hitArea"),
         .arrowRotation = 0});
    add({inPopup(PopupType::UserProfile, "statPanel"), UpperLeft, "TUTO_USER_PROFILE_2", OnTap::JustGoOn,
         TapArea::WholeLayer});
    add({inPopup(PopupType::UserProfile, "myUserPanel/changeNameBtn"), UpperLeft, "TUTO_USER_PROFILE_3"});
    addClosingLine();
}

bool UserProfileSequence::isAvailable() {
    return isDueOnMainScreen() && matchCount() >= kLeastMatches;
}

} // namespace spotkick::tutorial
