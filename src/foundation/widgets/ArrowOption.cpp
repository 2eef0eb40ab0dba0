/*
 * Steps through a list of options with two buttons; both go through select, which keeps the index
 * in range and updates the title.
 */
#include "foundation/widgets/ArrowOption.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ArrowOption);

void ArrowOption::awake() {
    leftBtn->onClick.connect([this] { select(_selectedIndex - 1); });
    rightBtn->onClick.connect([this] { select(_selectedIndex + 1); });
}

void ArrowOption::show(std::vector<Option> choices, int defaultSelectedIndex) {
    options = std::move(choices);
    select(defaultSelectedIndex);
}

void ArrowOption::select(int index) {
    // With no options there is no title to show, and value and title would throw.
    if (options.empty())
        return;
    const int last = static_cast<int>(options.size()) - 1;
    // Of three options, -1 selects index 2, and 3 selects index 0.
    _selectedIndex = index < 0 ? last : index > last ? 0 : index;
    txt->setText(title());
}

} // namespace spotkick::view
