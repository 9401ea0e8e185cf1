// The text screen on Windows: the console the program was started from, if
// any, for output only, without colours. Nobody types to a window program
// through its console, so input counts as ended, as a launcher's does.
#include "host/terminal_io.hpp"

namespace vortan {

// A console shows the text, but not as ANSI colours.
bool TerminalTakesEscapes() {
  return false;
}

void EnterTerminalKeyMode() {}

void RestoreTerminal() {}

TerminalInput ReadTerminalInput(std::string& /*bytes*/) {
  return TerminalInput::kEnded;
}

void WaitForTerminalInput(double /*seconds*/) {}

}  // namespace vortan
