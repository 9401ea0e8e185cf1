#pragma once

#include <string>

#include "core/app.hpp"
#include "core/keys.hpp"

namespace vortan {

// The end of the text being played: playLen, but never past the text, which
// the auto file loader may have emptied meanwhile.
inline int PlayEnd(const ProgramState& s) {
  const int size = static_cast<int>(s.autos.playText.size());
  return s.autos.playLen < size ? s.autos.playLen : size;
}

// Character pos (1-based, within PlayEnd) of the text, as written.
inline char PlayChar(const ProgramState& s, int pos) {
  return s.autos.playText[static_cast<std::size_t>(pos - 1)];
}

inline char Capital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// A key symbol k starting at pos: one character, or two when the first is a
// backslash and another follows. Returns its length (0 past the end).
int KeySymbolLength(const ProgramState& s, int pos);

// Playback error n: recorded for the command loop, and the auto stops.
void AutoError(App& app, int n);

// Carries out the brace command c2 (in capitals); playPos is just past it.
std::string BraceCommand(App& app, char command);

// The brace commands that talk to the user on row 25.
void PlayMessage(App& app);
void PauseForKey(App& app);
void StoreMarkers(App& app);

// "{G" (forward, "{|" labels and "{X") and "{L" (whole text, "{:" labels).
void GoToLabel(App& app);
void LookUpLabel(App& app);

// "{#": types an auto value by writing it over the command itself.
void TypeAutoValue(App& app);

}  // namespace vortan
