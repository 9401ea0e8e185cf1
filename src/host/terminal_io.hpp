#pragma once

#include <string>

namespace vortan {

// The system's part of the text screen (host/text_terminal.cpp): the
// standard input and output of the process.

// Whether the output takes ANSI escapes for colours and the cursor.
bool TerminalTakesEscapes();
// Switches a terminal's input to unbuffered, silent keys, until
// RestoreTerminal or the end of the process by any path.
void EnterTerminalKeyMode();
void RestoreTerminal();

enum class TerminalInput { kNone, kBytes, kEnded };
// What the input has ready, without waiting: bytes appended to bytes, none,
// or its end (input that is no terminal ends once it has nothing ready).
TerminalInput ReadTerminalInput(std::string& bytes);
// Waits until input may be there, at most the given time.
void WaitForTerminalInput(double seconds);

}  // namespace vortan
