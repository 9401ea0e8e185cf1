#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

void DrawOptionsMenu(App& app);
// The key a click at screen pixel x, y types: the highlighted letter of the
// options menu's word there, Enter on the "peek" entry; "" off the words.
std::string OptionsMenuKeyAt(const ProgramState& s, int x, int y);
void DrawKeyList(App& app);
// "K": the key list over the frame until a key is pressed.
void KeyListCommand(App& app);

}  // namespace vortan
