#pragma once

#include "engine/scene/Child.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// What the panels of the unlock celebration share: the prize takes the stage, then slides aside for its details.
class UnlockPanel : public Component {
public:
    /// In place of the level before an upgrade.
    static constexpr int kNewUnlock = -1;

protected:
    void celebrate(SkeletonView& celebration, std::string_view skin, std::string_view animation,
                   Playback playback = Playback::Once);
    /// Does nothing a second time.
    void slideAside(Node& prize, float toX);

    Child<Text> titleTxt{this, "titleTxt"};

private:
    Child<> contentPanel{this, "contentPanel"};
    bool hasSlid = false;
};

} // namespace spotkick::view
