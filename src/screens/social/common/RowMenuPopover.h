#pragma once

#include "foundation/ui/BasePopover.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// A menu that points at one row of a list, which stays bright while all else is dimmed. Layouts use the RowMenu piece.
class RowMenuPopover : public BasePopover {
protected:
    /// Shows a picture of the row, so the list may recycle or remove the row itself meanwhile.
    void showBeside(const Node& row);
    /// The menu closes after the action.
    void onChoice(Button& button, std::function<void()> action);

private:
    void layOut() override;

    Child<> focusItem{this, "focusItem"};
    Child<> arrow{this, "arrow"};
    Vec2 rowCentre;
};

} // namespace spotkick::view
