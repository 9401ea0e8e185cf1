#include "host/sdl_keymap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys.hpp"

namespace vortan {
namespace {

struct PressCase {
  SDL_Keycode key;
  Uint16 mod;
  std::string expected;
};

TEST(SdlKeymap, KeyPressesGiveTheirKeyValues) {
  const Uint16 kCtrl = KMOD_LCTRL;
  const Uint16 kNum = KMOD_NUM;
  // clang-format off
  const std::vector<PressCase> cases = {
      {SDLK_RETURN, 0, "\r"}, {SDLK_KP_ENTER, kNum, "\r"}, {SDLK_ESCAPE, 0, "\x1b"},
      {SDLK_BACKSPACE, 0, "\b"}, {SDLK_TAB, 0, "\t"}, {SDLK_TAB, KMOD_LSHIFT, ExtendedKey(15)},
      {SDLK_F1, 0, ExtendedKey(59)}, {SDLK_F10, 0, ExtendedKey(68)},
      {SDLK_F11, 0, ExtendedKey(133)}, {SDLK_F12, 0, ExtendedKey(134)},
      {SDLK_HOME, 0, ExtendedKey(71)}, {SDLK_UP, 0, ExtendedKey(72)}, {SDLK_PAGEUP, 0, ExtendedKey(73)},
      {SDLK_LEFT, 0, ExtendedKey(75)}, {SDLK_RIGHT, 0, ExtendedKey(77)}, {SDLK_END, 0, ExtendedKey(79)},
      {SDLK_DOWN, 0, ExtendedKey(80)}, {SDLK_PAGEDOWN, 0, ExtendedKey(81)},
      {SDLK_INSERT, 0, ExtendedKey(82)}, {SDLK_DELETE, kNum, ExtendedKey(83)},
      {SDLK_a, kCtrl, "\x01"}, {SDLK_z, KMOD_RCTRL, "\x1a"}, {SDLK_s, kCtrl | KMOD_LSHIFT, "\x13"},
      {SDLK_LEFTBRACKET, kCtrl, "\x1b"}, {SDLK_BACKSLASH, kCtrl, "\x1c"},
      {SDLK_RIGHTBRACKET, kCtrl, "\x1d"}, {SDLK_6, kCtrl, "\x1e"}, {SDLK_MINUS, kCtrl, "\x1f"},
      // Keys that arrive as text input give nothing here.
      {SDLK_a, 0, ""}, {SDLK_a, KMOD_LSHIFT, ""}, {SDLK_MINUS, 0, ""}, {SDLK_6, 0, ""},
      {SDLK_1, kCtrl, ""}, {SDLK_a, kCtrl | KMOD_RALT, ""},
      {SDLK_KP_PLUS, kNum, ""}, {SDLK_KP_MINUS, 0, ""}, {SDLK_KP_MULTIPLY, kNum, ""}, {SDLK_KP_DIVIDE, 0, ""},
      {SDLK_LCTRL, kCtrl, ""}, {SDLK_LSHIFT, KMOD_LSHIFT, ""},
  };
  // clang-format on
  for (const PressCase& c : cases) {
    EXPECT_EQ(KeyFromSdlKeyDown(c.key, c.mod), c.expected) << SDL_GetKeyName(c.key) << " mod " << c.mod;
  }
}

TEST(SdlKeymap, KeypadIsCursorKeysWithNumLockOffAndDigitsWithItOn) {
  const std::vector<std::pair<SDL_Keycode, int>> keypad = {
      {SDLK_KP_8, 72}, {SDLK_KP_2, 80}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77}, {SDLK_KP_7, 71},
      {SDLK_KP_1, 79}, {SDLK_KP_9, 73}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83},
  };
  for (const auto& [key, scan] : keypad) {
    EXPECT_EQ(KeyFromSdlKeyDown(key, 0), ExtendedKey(scan)) << SDL_GetKeyName(key);
    EXPECT_EQ(KeyFromSdlKeyDown(key, KMOD_NUM), "") << SDL_GetKeyName(key);
    // Shift turns Num Lock around while it is held.
    EXPECT_EQ(KeyFromSdlKeyDown(key, KMOD_NUM | KMOD_LSHIFT), ExtendedKey(scan)) << SDL_GetKeyName(key);
  }
  EXPECT_EQ(KeyFromSdlKeyDown(SDLK_KP_5, 0), "");
  EXPECT_EQ(KeyFromSdlKeyDown(SDLK_KP_5, KMOD_NUM), "");
}

TEST(SdlKeymap, OnlyCtrlPressesMakeTheirTextNoKey) {
  EXPECT_TRUE(SdlPressSuppressesText(KMOD_LCTRL));
  EXPECT_TRUE(SdlPressSuppressesText(KMOD_RCTRL | KMOD_LSHIFT | KMOD_NUM));
  EXPECT_FALSE(SdlPressSuppressesText(0));
  EXPECT_FALSE(SdlPressSuppressesText(KMOD_LSHIFT | KMOD_CAPS));
  // Ctrl with Alt or AltGr types the layout's third-level characters.
  EXPECT_FALSE(SdlPressSuppressesText(KMOD_LCTRL | KMOD_RALT));
  EXPECT_FALSE(SdlPressSuppressesText(KMOD_LCTRL | KMOD_MODE));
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
