#pragma once

#include "engine/window/Window.h"

#include <functional>

namespace spotkick::bench {

/// The window in which every frame figure is measured.
inline const Window::Options kBenchWindow{.width = 1280, .height = 720, .offscreen = true};

/// Milliseconds for one frame: a step of the stage, its drawing, and the wait until its pixels are done.
double timeFrame(Window& window);
/// Draws the stage as it stands, stepping nothing, and waits until its pixels are done.
void drawFrame(Window& window);

/// The median time in which SDL alone draws one full-screen picture and 400 blended, rotated sprites.
double frameFloor(Window& window, int frames = 200);

} // namespace spotkick::bench
