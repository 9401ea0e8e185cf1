// On Windows the display goes when the session ends (log-off, shutdown):
// the window hears it as WM_QUERYENDSESSION and WM_ENDSESSION, which SDL
// does not pass on. The window's procedure is wrapped to keep the work
// then, as the X11 version does when the display connection breaks.
#include "host/sdl/lost_display.hpp"

#include <SDL_syswm.h>

#include <utility>

namespace vortan {

namespace {

std::function<void()>& KeepWork() {
  static std::function<void()> keep;
  return keep;
}

WNDPROC gSdlProcedure = nullptr;

LRESULT CALLBACK OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYENDSESSION) {
    // Kept already here: after WM_ENDSESSION Windows may end the process at any moment.
    if (std::function<void()> keep = std::exchange(KeepWork(), nullptr)) keep();
    return TRUE;
  }
  if (message == WM_ENDSESSION && wParam != FALSE) {
    if (std::function<void()> keep = std::exchange(KeepWork(), nullptr)) keep();
    ExitProcess(0);
  }
  return CallWindowProcW(gSdlProcedure, window, message, wParam, lParam);
}

}  // namespace

void OnLostDisplay(SDL_Window* window, std::function<void()> keepWork) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_WINDOWS)
    return;
  KeepWork() = std::move(keepWork);
  HWND handle = info.info.win.window;
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(handle, GWLP_WNDPROC));
  if (current == OnWindowMessage) return;
  gSdlProcedure = current;
  SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OnWindowMessage));
}

}  // namespace vortan
