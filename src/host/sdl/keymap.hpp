#pragma once

#include <SDL_keyboard.h>

#include <string>
#include <string_view>
#include <vector>

namespace vortan {

// The key value of a key press: one control character, or code 0 and the
// scan code for an extended key; "" when the press gives no key of its own.
// typesText tells whether SDL sent text for this press: printable keys come
// as that text, and the keypad gives its cursor keys only when it types none
// (Num Lock off), whatever lock state SDL believes in.
std::string KeyFromSdlKeyDown(SDL_Keycode key, Uint16 mod, bool typesText);

// The keys of a text input event: each UTF-8 character as its code page 437
// byte; characters with no such byte, and broken sequences, are dropped.
std::vector<std::string> KeysFromTextInput(std::string_view utf8);

}  // namespace vortan
