#pragma once

#include <string>
#include <string_view>

#include "core/app.hpp"

namespace vortan {

// The one key reader: a held-back key, else the playing auto, else the keyboard.
std::string NextKey(App& app);
// With a key: holds it back for the next read. With "": takes the held key.
std::string PushKey(App& app, const std::string& key);
// Waits for a key through NextKey, yielding while none comes.
std::string WaitNextKey(App& app);
// Waits through NextKey for Esc or one of the letters (compared in
// capitals); returns the letter, or 0 for Esc.
char WaitNextChoice(App& app, std::string_view letters);
// Waits for a key straight from the keyboard.
std::string WaitReadKey(App& app);
// Yields until input comes, or the recovery copy is due.
void IdleForInput(App& app);
// Yields between empty polls, except while an auto plays on.
void IdleBetweenPolls(App& app);
// Asks whether to save the changed design first: 1 abandons the command.
int OfferSaveFirst(App& app);

}  // namespace vortan
