#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/home/settings/LanguageRows.h"

namespace spotkick::view {

/// Offers the other languages. The settings popup below it stores the choice.
class LangPopup : public BasePopup, private LanguageRows {
public:
    void show(PopupOptions options) override;

private:
    void markAsCurrent(Node& row) override;
    void onChosen() override { remove(); }

    Child<ItemList> itemList{this, "itemList"};
    Child<> listItemSample{this, "listItemSample"};
};

} // namespace spotkick::view
