#pragma once

#include "foundation/model/Friend.h"
#include "screens/social/common/RowMenuPopover.h"

namespace spotkick::view {

/// What the player can do to one friend.
class UserMenuPopover : public RowMenuPopover {
public:
    void showFor(const model::Friend& person, const Node& row);

private:
    Child<Button> profileBtn{this, "profileBtn"};
    Child<Button> challengeBtn{this, "challengeBtn"};
    Child<Button> sendGiftBtn{this, "sendGiftBtn"};
    Child<Button> removeBtn{this, "removeBtn"};
};

} // namespace spotkick::view
