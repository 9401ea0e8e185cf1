/*
 * Turns SDL input into key strings by two paths that must not both answer for one press. A key
 * press is tried against the fixed keys, the extended and keypad tables, then the Ctrl
 * combinations; printable keys give "" there and arrive through the text input path instead. The
 * table lookups return 0 for no match, so no entry may carry code 0.
 */
#include "host/sdl/keymap.hpp"

#include "core/keys.hpp"
#include "display/cp437.hpp"
#include "host/utf8.hpp"

namespace vortan {
namespace {

std::string Control(int code) {
  return std::string(1, static_cast<char>(code));
}

bool HasCtrl(Uint16 mod) {
  // Ctrl together with Alt is left out because AltGr can be reported as that pair, and its
  // characters come as text.
  return (mod & KMOD_CTRL) != 0 && (mod & (KMOD_ALT | KMOD_MODE)) == 0;
}

struct KeyCode {
  SDL_Keycode key;
  int code;
};

// clang-format off
// The keypad with Num Lock off: its cursor keys' scan codes.
constexpr KeyCode kKeypadCursor[] = {
    {SDLK_KP_7, 71}, {SDLK_KP_8, 72}, {SDLK_KP_9, 73}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77},
    {SDLK_KP_1, 79}, {SDLK_KP_2, 80}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83},
};

constexpr KeyCode kExtended[] = {
    {SDLK_F1, 59}, {SDLK_F2, 60}, {SDLK_F3, 61}, {SDLK_F4, 62}, {SDLK_F5, 63}, {SDLK_F6, 64},
    {SDLK_F7, 65}, {SDLK_F8, 66}, {SDLK_F9, 67}, {SDLK_F10, 68}, {SDLK_F11, 133}, {SDLK_F12, 134},
    {SDLK_HOME, 71}, {SDLK_UP, 72}, {SDLK_PAGEUP, 73}, {SDLK_LEFT, 75}, {SDLK_RIGHT, 77},
    {SDLK_END, 79}, {SDLK_DOWN, 80}, {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
};

// Ctrl with the punctuation keys of the ASCII control range; letters are counted.
constexpr KeyCode kControlPunctuation[] = {
    {SDLK_LEFTBRACKET, 27}, {SDLK_BACKSLASH, 28}, {SDLK_RIGHTBRACKET, 29}, {SDLK_6, 30}, {SDLK_MINUS, 31},
};
// clang-format on

template <std::size_t N>
int Find(const KeyCode (&table)[N], SDL_Keycode key) {
  for (const KeyCode& entry : table) {
    if (entry.key == key) return entry.code;
  }
  return 0;
}

int ControlCode(SDL_Keycode key) {
  // Ctrl+C gives 1 + ('c' - 'a') = 3.
  if (key >= SDLK_a && key <= SDLK_z) return 1 + static_cast<int>(key - SDLK_a);
  return Find(kControlPunctuation, key);
}

}  // namespace

std::string KeyFromSdlKeyDown(SDL_Keycode key, Uint16 mod, bool typesText) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Control(13);
    case SDLK_ESCAPE:
      return Control(27);
    case SDLK_BACKSPACE:
      return Control(8);
    case SDLK_TAB:
      return (mod & KMOD_SHIFT) != 0 ? ExtendedKey(15) : Control(9);
    default:
      break;
  }
  if (const int scan = Find(kExtended, key)) return ExtendedKey(scan);
  // Keypad 7 gives scan code 71 when it typed nothing; when it did, the digit comes with the text
  // event and a key here would double it.
  if (const int scan = Find(kKeypadCursor, key)) return typesText ? "" : ExtendedKey(scan);
  if (HasCtrl(mod)) {
    if (const int code = ControlCode(key)) return Control(code);
  }
  return "";
}

std::vector<std::string> KeysFromTextInput(std::string_view utf8) {
  std::vector<std::string> keys;
  std::size_t i = 0;
  char32_t cp = 0;
  while (NextCodePoint(utf8, i, cp)) {
    // An é, two bytes in UTF-8, becomes the single byte 130; a negative code marks a character
    // without one.
    if (const int code = UnicodeToCp437(cp); code >= 0) keys.emplace_back(1, static_cast<char>(code));
  }
  return keys;
}

}  // namespace vortan
