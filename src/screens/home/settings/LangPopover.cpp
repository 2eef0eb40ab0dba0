/*
 * Opens the bubble and then has LanguageRows fill its list, with each row 125 high; a chosen
 * language closes it again.
 */
#include "screens/home/settings/LangPopover.h"

#include "engine/scene/Scene.h"

namespace spotkick::view {

constexpr float kRowHeight = 125;

SPOTKICK_COMPONENT(LangPopover);
static const Scene scene{"LangPopover", [] { BasePopover::create(PopoverType::Lang).show({0, 300}, {}); }};

void LangPopover::show(Vec2 pos, PopoverOptions options) {
    BasePopover::show(pos, options);
    showRows(*itemList, *listItemSample, kRowHeight);
}

} // namespace spotkick::view
