#pragma once

#include <SDL.h>

namespace vortan {

// Waits for the window's next event, at most the given milliseconds (-1: no
// limit); 1 with the event taken, 0 when none came. A desktop's SDL sleeps
// in the system; a page has to give the browser its turn until input comes.
int WaitForWindowEvent(SDL_Event* event, int milliseconds);

}  // namespace vortan
