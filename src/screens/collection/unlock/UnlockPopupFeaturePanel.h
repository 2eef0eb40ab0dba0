#pragma once

#include "screens/collection/unlock/UnlockPanel.h"

namespace spotkick::view {

/// A part of the game that has opened, and what it is for.
class UnlockPopupFeaturePanel : public UnlockPanel {
public:
    static bool knows(std::string_view feature);

    /// `feature` is one that it knows.
    void init(SkeletonView& celebration, std::string_view feature);

private:
    Child<Text> descTxt{this, "descTxt"};
};

} // namespace spotkick::view
