/*
 * Passes straight to SDL, which pumps events, so call it on the video thread.
 */
#include "host/sdl/event_wait.hpp"

namespace vortan {

int WaitForWindowEvent(SDL_Event* event, int milliseconds) {
  return SDL_WaitEventTimeout(event, milliseconds);
}

}  // namespace vortan
