// The text screen's output, the same on every system: code page 437 as UTF-8,
// in the terminal's colours where it has them.
#include <cstdio>

#include "display/cp437.hpp"
#include "host/text_terminal.hpp"

namespace vortan {

void TextTerminal::Write(std::string_view cp437, int attribute) {
  std::string out = (colours_ ? AnsiColour(attribute) : "") + Cp437TextToUtf8(cp437);
  if (colours_) out += "\x1b[0m";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void TextTerminal::NewLine() {
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

}  // namespace vortan
