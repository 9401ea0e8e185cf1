// What the page's own controls (the touch key pad, taps on the canvas) hand
// to the program: the same events a keyboard and a mouse give SDL, so the
// window reads them as it reads those.
#include <SDL.h>
#include <emscripten.h>

#include <cstring>

namespace {

// A tap's place as the share of the canvas across and down, in ten-thousandths.
void PointAt(SDL_Window* window, int across, int down, SDL_Event& event) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const int x = across * width / 10000;
  const int y = down * height / 10000;
  if (event.type == SDL_MOUSEMOTION) {
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.windowID = SDL_GetWindowID(window);
    event.button.x = x;
    event.button.y = y;
  }
}

}  // namespace

extern "C" {

// A key that types no text (an arrow, F1, Enter), by its SDL key code.
EMSCRIPTEN_KEEPALIVE void vortan_page_key(int keycode, int modifiers) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = keycode;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
  event.key.keysym.mod = static_cast<Uint16>(modifiers);
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

// Text typed on the pad or the soft keyboard, as UTF-8.
EMSCRIPTEN_KEEPALIVE void vortan_page_text(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}

// A tap on the canvas: the pointer moves there and, with a button (1 left,
// 3 right), clicks it there.
EMSCRIPTEN_KEEPALIVE void vortan_page_tap(int across, int down, int button) {
  SDL_Window* window = SDL_GetMouseFocus();
  if (window == nullptr) window = SDL_GetWindowFromID(1);
  if (window == nullptr) return;
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  PointAt(window, across, down, event);
  SDL_PushEvent(&event);
  if (button == 0) return;
  event = SDL_Event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = static_cast<Uint8>(button);
  event.button.state = SDL_PRESSED;
  PointAt(window, across, down, event);
  SDL_PushEvent(&event);
  event.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}
}
