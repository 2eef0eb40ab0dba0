#pragma once

#include "foundation/ui/BaseScreen.h"
#include "screens/collection/avatars/TeamScreenItem.h"

namespace spotkick::view {

/// Every avatar as a card in one row, the player's own first.
class TeamScreen : public BaseScreen, private ITembraneDataSource {
public:
    void show() override;
    /// -1 for an avatar that is not in the list.
    int getItemIndex(int avatarId) const;

    Child<Tembrane> avatarList{this, "list/Viewport/Content"};

private:
    void updateVisual();
    int GetItemCount() override { return static_cast<int>(avatarIds.size()); }
    void SetCell(ICell& cell, int index) override;
    void UpdateCell(ICell& cell) override;

    Child<Button> backBtn{this, "backBtn"};

    std::vector<int> avatarIds;
    bool showListAnim = false;
    int animIndex = 0;
};

} // namespace spotkick::view
