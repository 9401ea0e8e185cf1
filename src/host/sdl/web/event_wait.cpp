// SDL's own wait polls the page every few milliseconds; this one hands the
// browser its turn until input arrives (or the page's controls say so, or
// the time is up), so an idle page costs nothing and a key shows at once.
#include "host/sdl/event_wait.hpp"

#include <emscripten.h>

// clang-format off
EM_ASYNC_JS(void, WaitForPageInput, (int milliseconds), {
  await new Promise(function (resolve) {
    var kinds = ['keydown', 'keyup', 'mousedown', 'mouseup', 'mousemove', 'wheel', 'touchstart', 'touchend',
                 'resize', 'focus', 'blur', 'visibilitychange'];
    var timer = 0;
    function done() {
      if (timer) clearTimeout(timer);
      kinds.forEach(function (kind) { window.removeEventListener(kind, done); });
      Module.vortanWake = null;
      resolve();
    }
    // After the page's own handlers, which hand the event to SDL.
    kinds.forEach(function (kind) { window.addEventListener(kind, done); });
    Module.vortanWake = done;
    if (milliseconds >= 0) timer = setTimeout(done, milliseconds);
  });
});
// clang-format on

namespace vortan {

int WaitForWindowEvent(SDL_Event* event, int milliseconds) {
  const Uint64 start = SDL_GetTicks64();
  for (;;) {
    if (SDL_PollEvent(event) != 0) return 1;
    const Sint64 left = milliseconds < 0 ? -1 : milliseconds - static_cast<Sint64>(SDL_GetTicks64() - start);
    if (milliseconds >= 0 && left <= 0) return 0;
    WaitForPageInput(static_cast<int>(left));
  }
}

}  // namespace vortan
