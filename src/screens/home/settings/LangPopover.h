#pragma once

#include "foundation/ui/BasePopover.h"
#include "screens/home/settings/LanguageRows.h"

namespace spotkick::view {

/// The languages in a bubble, with a tick on the current one. It stores nothing.
class LangPopover : public BasePopover, private LanguageRows {
public:
    void show(Vec2 pos, PopoverOptions options) override;

private:
    void markAsCurrent(Node& row) override { row.find("selectedImg")->setActive(true); }
    void onChosen() override { close(); }

    Child<ItemList> itemList{this, "itemList"};
    Child<> listItemSample{this, "listItemSample"};
};

} // namespace spotkick::view
