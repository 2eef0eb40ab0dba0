/*
 * Shows the player's stadium with its picture and two bonuses, and opens the stadium popup on a
 * tap. updateVisual looks the stadium up anew each time by the team's stadId.
 */
#include "screens/social/season/SeasonStadPanel.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "screens/collection/stadium/StadPopup.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(SeasonStadPanel);

void SeasonStadPanel::init() {
    stadBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("stad");
        openPopup(PopupType::Stad);
    });
}

void SeasonStadPanel::updateVisual() {
    const model::StadItemData* stadium = model::StadItemData::byId(model::ownTeam().stadId);
    // An unknown id leaves the previous texts and picture in place.
    if (!stadium)
        return;
    titleTxt->setText(stadium->translatedTitle());
    fanBonusTxt->setText(std::to_string(stadium->fanRatio) + "%");
    goldsBonusTxt->setText(std::to_string(stadium->goldRatio) + "%");
    stadImg->setPicture(StadPopup::GetStadTexture(stadium->id, StadPicture::Thumbnail));
}

} // namespace spotkick::view
