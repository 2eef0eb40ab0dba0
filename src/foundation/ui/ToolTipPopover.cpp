/*
 * Opens a bubble of text: showToolTip creates the popover, fills in its text and then shows it,
 * and a tap on its button closes it.
 */
#include "foundation/ui/ToolTipPopover.h"

#include "foundation/text/Translate.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ToolTipPopover);

void ToolTipPopover::show(Vec2 pos, PopoverOptions options) {
    BasePopover::show(pos, options);
    btn->onClick.connect([this] { close(); });
}

void showToolTip(Vec2 pos, std::string_view key, PopoverOptions options) {
    auto& tip = BasePopover::create<ToolTipPopover>(PopoverType::ToolTip);
    tip.txt->setText(TranslateIfKey(key));
    tip.show(pos, options);
}

} // namespace spotkick::view
