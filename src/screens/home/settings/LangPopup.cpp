#include "screens/home/settings/LangPopup.h"

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Scene.h"

namespace spotkick::view {

constexpr float kRowHeight = 150;

SPOTKICK_COMPONENT(LangPopup);
static const Scene scene{"Lang", [] { openPopup(PopupType::Lang); }};

void LangPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    showRows(*itemList, *listItemSample, kRowHeight);
}

// The current language cannot be chosen again, yet keeps its flag in colour: it is marked, not greyed.
void LangPopup::markAsCurrent(Node& row) {
    row.get<Button>()->setInteractable(false);
    row.get<Image>()->setPicture("ui/button_navy");
    row.find("selectedImg")->setActive(true);
}

} // namespace spotkick::view
