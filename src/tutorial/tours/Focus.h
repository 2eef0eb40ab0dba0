#pragma once

#include "foundation/ui/PopupType.h"
#include "tutorial/TutorialGuide.h"

#include <optional>

namespace spotkick::tutorial {

/// Looks a control up anew each time, so that one that was rebuilt is still found. Null when it is not there.
using Locator = std::function<Node*()>;

Locator onScreen(std::string path);
Locator inPopup(view::PopupType type, std::string path);
Locator childOf(Locator parent, std::string path);
/// The open popup of that type itself.
Locator popup(view::PopupType type);

enum class OnTap {
    Press,
    /// The tour goes on when a view reports that what the button began is done.
    PressAndWait,
    JustGoOn
};

enum class TapArea { Control, WholeLayer };

/// What one step of a tour lights up and says, and what a tap on it does.
struct Focus {
    Locator control;
    GuideLocation guideLocation = GuideLocation::UpperLeft;
    std::string speakKey;
    OnTap onTap = OnTap::Press;
    TapArea tapArea = TapArea::Control;
    /// These two where they are not the control itself.
    Locator button = {};
    Locator hitArea = {};
    /// In degrees; at 0 the arrow points up from below.
    std::optional<float> arrowRotation = {};
    /// A view whose texts and controls the coach leaves in sight while he talks about the lit control.
    Locator keepInView = {};
};

/// Whether the player may want to read or tap it where it stands: shown, and not a row of a list.
bool isReadable(const Node& part);

/// The rectangles of the texts on view in a view, but for those within `leftOut`.
std::vector<Rect> readableTexts(const Node& view, const Node* leftOut = nullptr);

/// A picture that may say something by itself, such as a counter's coin or a badge, rather than a back or a panel: not
/// stretched round something, and less than 300 stage units wide and tall.
bool isIcon(const Image& image);

/// The rectangles of the texts and controls on view in a view, which the player may want to read or tap.
std::vector<Rect> readableParts(const Node& view);

} // namespace spotkick::tutorial
