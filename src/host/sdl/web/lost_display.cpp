// The page is the display: it cannot go while the program runs.
#include "host/sdl/lost_display.hpp"

namespace vortan {

void OnLostDisplay(SDL_Window* /*window*/, std::function<void()> /*keepWork*/) {}

}  // namespace vortan
