/*
 * Clones one cell for each logo number and keeps a single cell selected, telling listeners of each
 * choice.
 */
#include "screens/social/profile/LogoList.h"

#include "engine/scene/Node.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(LogoList);

void LogoList::createLogoList(int count, int current) {
    for (int logo = 0; logo < count; ++logo) {
        Node& cell = logoItemSample->clone(node());
        cell.name = "item" + std::to_string(logo);
        cell.setActive(true);
        auto& item = *cell.get<LogoSelectionItem>();
        item.show(logo, [this](LogoSelectionItem& tapped) { selectLogoItem(tapped); });
        // Choosing cell 0 first covers a current outside the range. With current 3, onSelected
        // sends 0 and then 3.
        if (logo == 0 || logo == current)
            selectLogoItem(item);
    }
}

void LogoList::selectLogoItem(LogoSelectionItem& item) {
    if (selectedLogo)
        selectedLogo->deselect();
    selectedLogo = &item;
    item.select();
    onSelected.emit(item.index);
}

} // namespace spotkick::view
