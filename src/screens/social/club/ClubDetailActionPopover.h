#pragma once

#include "foundation/model/Club.h"
#include "screens/social/common/RowMenuPopover.h"

namespace spotkick::view {

/// The menu of a club's card: statistics, sharing, and leaving the own club or reporting another.
class ClubDetailActionPopover : public RowMenuPopover {
public:
    using RowMenuPopover::show;
    void show(const Node& opener, const model::Club& club);

private:
    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<Button> shareBtn{this, "shareBtn"};
    Child<Button> reportBtn{this, "reportBtn"};
    Child<Button> statsBtn{this, "statsBtn"};
};

} // namespace spotkick::view
