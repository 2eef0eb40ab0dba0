#pragma once

#include "foundation/text/LocalizationData.h"
#include "foundation/widgets/ItemList.h"

namespace spotkick::view {

/// Fills a list with one button for each language, for the popup and the popover that offer them.
class LanguageRows : protected IItemListHandler {
protected:
    ~LanguageRows() = default;

    /// `sample` is a button with the children "txt" and "flagImg".
    void showRows(ItemList& list, Node& sample, float rowHeight);
    virtual void markAsCurrent(Node& row) = 0;
    /// The language has been switched.
    virtual void onChosen() = 0;

private:
    int getListItemCount(int) override;
    Node& getListItem(int, int index) override;

    Node* rowSample = nullptr;
};

} // namespace spotkick::view
