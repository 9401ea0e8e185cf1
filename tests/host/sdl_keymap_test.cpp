#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys.hpp"
#include "host/sdl/keymap.hpp"

namespace vortan {
namespace {

struct PressCase {
  SDL_Keycode key;
  Uint16 mod;
  bool typesText;
  std::string expected;
};

TEST(SdlKeymap, KeyPressesGiveTheirKeyValues) {
  const Uint16 kCtrl = KMOD_LCTRL;
  const Uint16 kNum = KMOD_NUM;
  // clang-format off
  const std::vector<PressCase> cases = {
      {SDLK_RETURN, 0, false, "\r"}, {SDLK_KP_ENTER, kNum, false, "\r"}, {SDLK_ESCAPE, 0, false, "\x1b"},
      {SDLK_BACKSPACE, 0, false, "\b"}, {SDLK_TAB, 0, false, "\t"},
      {SDLK_TAB, KMOD_LSHIFT, false, ExtendedKey(15)},
      {SDLK_F1, 0, false, ExtendedKey(59)}, {SDLK_F10, 0, false, ExtendedKey(68)},
      {SDLK_F11, 0, false, ExtendedKey(133)}, {SDLK_F12, 0, false, ExtendedKey(134)},
      {SDLK_HOME, 0, false, ExtendedKey(71)}, {SDLK_UP, 0, false, ExtendedKey(72)},
      {SDLK_PAGEUP, 0, false, ExtendedKey(73)}, {SDLK_LEFT, 0, false, ExtendedKey(75)},
      {SDLK_RIGHT, 0, false, ExtendedKey(77)}, {SDLK_END, 0, false, ExtendedKey(79)},
      {SDLK_DOWN, 0, false, ExtendedKey(80)}, {SDLK_PAGEDOWN, 0, false, ExtendedKey(81)},
      {SDLK_INSERT, 0, false, ExtendedKey(82)}, {SDLK_DELETE, kNum, false, ExtendedKey(83)},
      {SDLK_a, kCtrl, false, "\x01"}, {SDLK_z, KMOD_RCTRL, false, "\x1a"},
      {SDLK_s, kCtrl | KMOD_LSHIFT, false, "\x13"},
      {SDLK_LEFTBRACKET, kCtrl, false, "\x1b"}, {SDLK_BACKSLASH, kCtrl, false, "\x1c"},
      {SDLK_RIGHTBRACKET, kCtrl, false, "\x1d"}, {SDLK_6, kCtrl, false, "\x1e"},
      // X types "-" for Ctrl+-: the control key replaces that text.
      {SDLK_MINUS, kCtrl, true, "\x1f"},
      // Keys that arrive as text input give nothing here.
      {SDLK_a, 0, true, ""}, {SDLK_a, KMOD_LSHIFT, true, ""}, {SDLK_MINUS, 0, true, ""},
      {SDLK_6, 0, true, ""}, {SDLK_1, kCtrl, true, ""}, {SDLK_a, kCtrl | KMOD_RALT, true, ""},
      {SDLK_KP_PLUS, kNum, true, ""}, {SDLK_KP_MINUS, 0, true, ""},
      {SDLK_KP_MULTIPLY, kNum, true, ""}, {SDLK_KP_DIVIDE, 0, true, ""},
      {SDLK_LCTRL, kCtrl, false, ""}, {SDLK_LSHIFT, KMOD_LSHIFT, false, ""},
  };
  // clang-format on
  for (const PressCase& c : cases) {
    EXPECT_EQ(KeyFromSdlKeyDown(c.key, c.mod, c.typesText), c.expected)
        << SDL_GetKeyName(c.key) << " mod " << c.mod;
  }
}

TEST(SdlKeymap, KeypadGivesCursorKeysOnlyWhenItTypesNoDigits) {
  const std::vector<std::pair<SDL_Keycode, int>> keypad = {
      {SDLK_KP_8, 72}, {SDLK_KP_2, 80}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77}, {SDLK_KP_7, 71},
      {SDLK_KP_1, 79}, {SDLK_KP_9, 73}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83},
  };
  for (const auto& [key, scan] : keypad) {
    EXPECT_EQ(KeyFromSdlKeyDown(key, 0, false), ExtendedKey(scan)) << SDL_GetKeyName(key);
    // The lock state SDL reports does not count: the text does.
    EXPECT_EQ(KeyFromSdlKeyDown(key, KMOD_NUM, false), ExtendedKey(scan)) << SDL_GetKeyName(key);
    EXPECT_EQ(KeyFromSdlKeyDown(key, KMOD_NUM, true), "") << SDL_GetKeyName(key);
    EXPECT_EQ(KeyFromSdlKeyDown(key, 0, true), "") << SDL_GetKeyName(key);
  }
  EXPECT_EQ(KeyFromSdlKeyDown(SDLK_KP_5, 0, false), "");
  EXPECT_EQ(KeyFromSdlKeyDown(SDLK_KP_5, KMOD_NUM, true), "");
}

TEST(SdlKeymap, TextInputBecomesCodePage437Keys) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"a", {"a"}},
      {"K ~", {"K", " ", "~"}},
      {"\xC3\xA9", {"\x82"}},                      // é
      {"\xC2\xA3", {"\x9c"}},                      // £
      {"\xC3\x9F\xE2\x96\x91", {"\xe1", "\xb0"}},  // ß and a light shade
      {"a\xE2\x82\xAC"
       "b",
       {"a", "b"}},              // the euro sign has no code page 437 byte
      {"\xF0\x9F\x98\x80", {}},  // nor has an emoji
      {"x\xC3", {"x"}},          // a cut sequence ends the text
      {"x\xFFy", {"x"}},
  };
  for (const auto& [text, keys] : cases) EXPECT_EQ(KeysFromTextInput(text), keys) << text;
}

}  // namespace
}  // namespace vortan
