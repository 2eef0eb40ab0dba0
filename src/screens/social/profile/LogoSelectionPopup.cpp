#include "screens/social/profile/LogoSelectionPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

constexpr int kLogoCount = 10;

SPOTKICK_COMPONENT(LogoSelectionPopup);

static const Scene scene{"LogoSelection", [] { openPopup(PopupType::LogoSelection); }};

void LogoSelectionPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    createLogoList();
    saveBtn->onClick.connect(*this, &LogoSelectionPopup::save);
}

void LogoSelectionPopup::createLogoList() {
    for (int logo = 0; logo < kLogoCount; ++logo) {
        Node& cell = logoItemSample->clone(*cells);
        cell.name = "item" + std::to_string(logo);
        cell.setActive(true);
        auto& item = *cell.get<LogoSelectionItem>();
        item.show(logo, [this](LogoSelectionItem& tapped) { selectLogoItem(tapped); });
        // A number that names no logo is shown as the first everywhere.
        if (logo == 0 || logo == model::ownTeam().userLogo)
            selectLogoItem(item);
    }
}

void LogoSelectionPopup::selectLogoItem(LogoSelectionItem& item) {
    if (selectedLogo)
        selectedLogo->deselect();
    selectedLogo = &item;
    item.select();
}

void LogoSelectionPopup::save() {
    model::TeamInfoData team = model::ownTeam();
    team.userLogo = selectedLogo->index;
    net::backEnd().callUpdateTeamInfo(team, guard([this](bool success) {
                                          if (success)
                                              remove();
                                      }));
}

} // namespace spotkick::view
