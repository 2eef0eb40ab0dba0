/*
 * Lists the report reasons as cloned rows and sends out the translated text of the tapped one. The
 * popover is the list's delegate, supplying the number of rows and then each row by index.
 */
#include "screens/social/report/UserReportPopover.h"

#include "engine/scene/Scene.h"
#include "foundation/text/Translate.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

// Translation keys in row order; a key added here becomes a further row.
constexpr const char* kReasons[] = {"REPORT_INAPPROPRIATE", "REPORT_CHEATING"};

SPOTKICK_COMPONENT(UserReportPopover);

static const Scene scene{"UserReportPopover", [] { BasePopover::create(PopoverType::UserReport).show({0, 150}, {}); }};

void UserReportPopover::show(Vec2 pos, PopoverOptions options) {
    BasePopover::show(pos, options);
    // Set before showItems, so that the list has a source for its rows.
    itemList->listDelegate = this;
    itemList->showItems();
}

int UserReportPopover::getListItemCount(int) {
    return std::ssize(kReasons);
}

Node& UserReportPopover::getListItem(int, int index) {
    Node& row = listItemSample->clone(itemList->content());
    row.name = "reason" + std::to_string(index);
    row.setActive(true);
    auto& button = *row.get<CustomButton>();
    button.translate(kReasons[index]);
    button.onClick.connect([this, index] {
        onSelect.emit(Translate(kReasons[index]));
        close();
    });
    return row;
}

} // namespace spotkick::view
