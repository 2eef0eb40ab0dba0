#include "screens/home/settings/LangPopup.h"

#include "engine/scene/Scene.h"

namespace spotkick::view {

constexpr float kRowHeight = 150;

SPOTKICK_COMPONENT(LangPopup);
static const Scene scene{"Lang", [] { openPopup(PopupType::Lang); }};

void LangPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    showRows(*itemList, *listItemSample, kRowHeight);
}

void LangPopup::markAsCurrent(Node& row) {
    row.get<Button>()->setInteractable(false);
    row.find("selectedImg")->setActive(true);
}

} // namespace spotkick::view
