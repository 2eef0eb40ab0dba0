#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "foundation/ui/BasePopover.h"

namespace spotkick::view {

/// A bubble of text, as large as its text needs, that a tap closes.
class ToolTipPopover : public BasePopover {
public:
    void show(Vec2 pos, PopoverOptions options) override;

    Child<Text> txt{this, "txt"};

private:
    Child<Button> btn{this, "btn"};
};

/// Shows the translation of `key` in a tooltip.
void showToolTip(Vec2 pos, std::string_view key, PopoverOptions options = {});

} // namespace spotkick::view
