#pragma once

#include <optional>
#include <string>

/// What the machine that runs the game offers beside its window.
namespace spotkick::device {

/// Without a window there is a clipboard all the same, seen by this program alone.
std::string clipboardText();
void setClipboardText(const std::string& text);

/// The mean of the display's horizontal and vertical dots per inch, if it tells.
std::optional<float> dpi();

} // namespace spotkick::device
