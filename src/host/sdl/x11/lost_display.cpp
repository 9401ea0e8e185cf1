#include "host/sdl/lost_display.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <utility>

namespace vortan {

namespace {

std::function<void()>& KeepWork() {
  static std::function<void()> keep;
  return keep;
}

XIOErrorHandler gXlibHandler = nullptr;

int OnIoError(Display* display) {
  // Once only: what runs here may touch the display again.
  if (std::function<void()> keep = std::exchange(KeepWork(), nullptr)) keep();
  return gXlibHandler != nullptr ? gXlibHandler(display) : 1;
}

}  // namespace

void OnLostDisplay(SDL_Window* window, std::function<void()> keepWork) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return;
  KeepWork() = std::move(keepWork);
  XIOErrorHandler previous = XSetIOErrorHandler(OnIoError);
  if (previous != OnIoError) gXlibHandler = previous;
}

}  // namespace vortan
