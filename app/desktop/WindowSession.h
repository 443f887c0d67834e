#pragma once
// The game in a window: settings, the desktop platform, the SDL window and renderer, and the
// real-time frame loop (vsync or a 60 fps cap, frame time clamped to 0.1 s). Focus changes,
// resizing and closing the window reach the application.
#include "app/desktop/CommandLine.h"

namespace nebula {

// Runs until the window closes (or, with --screenshot, until the picture is written). Returns the
// exit status: 0, or 1 after a message on stderr.
int RunWindow(const CommandLine& cl);

}  // namespace nebula
