/*
 * Draws one trophy row from the mission id it holds, looking the mission up again on every
 * refresh. Its current step decides between the state panel and the completed panel, and whether
 * the row can be claimed. A successful claim leads back to the same refresh through the callback.
 */
#include "screens/home/trophies/TrophyPopupListItem.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "screens/home/missions/MissionRewards.h"
#include "screens/home/trophies/TrophyPopup.h"

namespace spotkick::view {

constexpr std::string_view rewardReadySpr = "ui/card_purple";
constexpr std::string_view rewardDefaultSpr = "ui/inset";

SPOTKICK_COMPONENT(TrophyPopupListItem);

void TrophyPopupListItem::awake() {
    // Connected once, but the id and the step are read at the click, so a reused row claims what
    // it shows now.
    claimBtn->onClick.connect([this] { claimMissionStep(missionId, stepIndex, *this, [this] { show(); }); });
}

void TrophyPopupListItem::init(int trophyId) {
    missionId = trophyId;
    node().name = "trophy" + std::to_string(trophyId);
    show();
}

void TrophyPopupListItem::show() {
    const model::Mission* trophy = model::UserGameState::getMissionStateById(missionId);
    if (!trophy)
        return;
    const model::MissionEvent* step = TrophyPopup::getCurrentMissionEvent(*trophy);
    const bool claimable = step && step->isCompleted();
    titleTxt->setText(TranslateUpper(trophy->titleTranslateKey()));
    descTxt->setText(Translate(trophy->descTranslateKey()));
    completePanel->setActive(step == nullptr);
    statePanel->setActive(step != nullptr);
    claimBack->setActive(claimable);
    claimBtn->setActive(claimable);
    defaultBack->setActive(step && !claimable);
    if (!step)
        return;

    // Kept for the claim button, which passes it on with the mission id.
    stepIndex = step->index;
    showPrize(step->prize, claimable);
    progressBar->show(step->count, step->totalCount);
    starIndicator->show(step->index);
}

void TrophyPopupListItem::showPrize(model::PrizeData prize, bool claimable) {
    for (Image* ground : {reward_1_bg.get(), reward_2_bg.get()})
        ground->setPicture(claimable ? rewardReadySpr : rewardDefaultSpr);
    // Splits the prize over two panels: the exchange hands the fans to the first and zeroes them
    // in the local copy, so the second shows the rest without them.
    rewardPanel_1->show(model::PrizeData{.fans = std::exchange(prize.fans, 0)});
    rewardPanel_2->show(prize);
}

} // namespace spotkick::view
