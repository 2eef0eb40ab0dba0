/*
 * Queues a tour from the level-up panel's reward button to a row of the level road, then to the
 * popup's leave button and the closing line. The middle step is a function, since the list must be
 * scrolled and the row redrawn before it is lit. The lookups run anew at each call and give null
 * while their panel, popup or row is absent.
 */
#include "tutorial/tours/LevelRewardSequence.h"

#include "screens/home/levels/LevelProgressListItem.h"
#include "screens/home/levels/LevelProgressPopup.h"
#include "screens/home/levels/LevelupPanel.h"

namespace spotkick::tutorial {

using enum GuideLocation;
using namespace view;

namespace {

// An index into `allItems`, so it picks the second entry, and the list must hold at least two.
constexpr size_t kFirstRewardLevel = 1;

Node* rewardBtn() {
    return LevelupPanel::showing() ? &LevelupPanel::showing()->rewardBtn->node() : nullptr;
}

LevelProgressPopup* road() {
    return dynamic_cast<LevelProgressPopup*>(BasePopup::getPopupByType(PopupType::LevelProgress));
}

Node* firstReward() {
    return road() && road()->allItems.size() > kFirstRewardLevel ? &road()->allItems[kFirstRewardLevel]->node()
                                                                 : nullptr;
}

} // namespace

void LevelRewardSequence::createActions() {
    id = "LevelRewardSequence";
    // Low on the right, so that he does not hide the new level number.
    add({rewardBtn, LowerRight, "TUTO_SEQ_LEVEL_REWARD_0"});
    add([this] { showRewardItem(); });
    add({.control = inPopup(PopupType::LevelProgress, "leaveBtn"),
         .guideLocation = UpperRight,
         .speakKey = "TUTO_SEQ_LEVEL_REWARD_2",
         .arrowRotation = 0});
    addClosingLine();
}

void LevelRewardSequence::showRewardItem() {
    if (firstReward()) {
        road()->scroll->setNormalizedPosition(0);
        road()->allItems[kFirstRewardLevel]->show(LevelProgressListItem::Redraw::Always);
    }
    // The card is lit, while the button to press is another child of the same row.
    focusOn({.control = childOf(firstReward, "card"),
             .guideLocation = UpperRight,
             .speakKey = "TUTO_SEQ_LEVEL_REWARD_1",
             .onTap = OnTap::PressAndWait,
             .button = childOf(firstReward, "claimBtn")});
}

} // namespace spotkick::tutorial
