#pragma once

#include "core/Describe.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Child.h"

namespace spotkick::view {

/// Each names its layout under view/popover/.
BOOST_DEFINE_ENUM_CLASS(PopoverType, Lang, UserReport, ToolTip, UserMenu, ClubMember, ClubDetailAction)

struct PopoverOptions {
    /// The point is in the popover container's space, not the stage's.
    bool isLocalPos = false;
    bool showBlackOut = false;
};

/// A bubble that hangs from a point, inside the window. It blocks nothing, and closes at the first press outside it.
class BasePopover : public Component {
public:
    template <class Popover = BasePopover>
    static Popover& create(PopoverType type) {
        return loadLayout<Popover>(std::string("view/popover/") + enumName(type), container());
    }

    virtual void show(Vec2 pos, PopoverOptions options);
    void close();

    bool isShown = false;

protected:
    void update(float dt) override;
    void layOut() override;

private:
    static Node& container();
    /// For a moment after it comes or goes, new touches on its area are ignored.
    void guardOwnArea() const;

    Vec2 hangsFrom;
    uint64_t shownInFrame = 0;
};

} // namespace spotkick::view
