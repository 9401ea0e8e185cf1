#pragma once

#include <SDL_keyboard.h>

#include <string>
#include <string_view>
#include <vector>

namespace vortan {

// The key value of a key press that SDL does not also send as text: one
// control character, or code 0 and the scan code for an extended key; ""
// when the press gives no key or its key arrives as text input.
std::string KeyFromSdlKeyDown(SDL_Keycode key, Uint16 mod);

// Whether a press with these modifiers makes the text that follows it no
// key of its own (its control key came from the press already).
bool SdlPressSuppressesText(Uint16 mod);

// The keys of a text input event: each UTF-8 character as its code page 437
// byte; characters with no such byte, and broken sequences, are dropped.
std::vector<std::string> KeysFromTextInput(std::string_view utf8);

}  // namespace vortan
