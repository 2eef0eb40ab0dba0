#pragma once

#include "screens/social/profile/LogoSelectionItem.h"

namespace spotkick::view {

/// A grid of logos, of which one is chosen. Its cells are copies of its hidden child "logoItemSample".
class LogoList : public Component {
public:
    /// With the logo's number; also for the one that is chosen to begin with.
    Signal<int> onSelected;

    /// A `current` that names no logo chooses the first, as which it is shown everywhere.
    void createLogoList(int count, int current);
    int selected() const { return selectedLogo->index; }

private:
    void selectLogoItem(LogoSelectionItem& item);

    Child<> logoItemSample{this, "logoItemSample"};
    LogoSelectionItem* selectedLogo = nullptr;
};

} // namespace spotkick::view
