#pragma once

#include <SDL.h>

#include <functional>

namespace vortan {

// SDL offers no hook for a display connection that breaks; on X11, Xlib's
// I/O error handler is set for the window's display, so that keepWork runs
// before the process ends (with Xlib's message and status 1, as before).
void OnLostDisplay(SDL_Window* window, std::function<void()> keepWork);

}  // namespace vortan
