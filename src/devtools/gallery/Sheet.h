#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace spotkick::devtools {

/// Puts a layout of view/gallery/ on the stage.
Node& openSheet(const std::string& name);

/// Replaces the sheet's one "cell" by `count` copies, each handed to `fill` with its index.
void fillCells(Node& sheet, size_t count, const std::function<void(Node&, size_t)>& fill);

} // namespace spotkick::devtools
