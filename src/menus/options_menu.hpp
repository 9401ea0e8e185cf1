#pragma once

#include "core/app.hpp"

namespace vortan {

void DrawOptionsMenu(App& app);
void DrawKeyList(App& app);
// "K": the key list over the frame until a key is pressed.
void KeyListCommand(App& app);

}  // namespace vortan
