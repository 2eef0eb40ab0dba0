/*
 * Shows one logo number in whichever logo widgets the layout has, and hands itself to the callback
 * when tapped.
 */
#include "screens/social/profile/LogoSelectionItem.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(LogoSelectionItem);

void LogoSelectionItem::show(int logoIndex, std::function<void(LogoSelectionItem&)> onTap) {
    index = logoIndex;
    if (logo)
        logo->show(index);
    if (clubLogo)
        clubLogo->show(index);
    btn->onClick.connect([this, onTap = std::move(onTap)] { onTap(*this); });
}

} // namespace spotkick::view
