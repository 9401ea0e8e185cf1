// The text screen on Windows: the console the program was started from, if
// any, for output only. Nobody types to a window program through its
// console, so input counts as ended, as a launcher's does.
#include <cstdio>
#include <utility>

#include "host/text_terminal.hpp"

namespace vortan {

TextTerminal::TextTerminal() = default;

TextTerminal::~TextTerminal() = default;

void TextTerminal::Clear() {
  NewLine();
}

bool TextTerminal::MoveCursor(int /*row*/, int /*col*/) {
  return false;
}

void TextTerminal::Bell() {}

void TextTerminal::EnterKeyMode() {}

void TextTerminal::Fill() {
  ended_ = true;
}

bool TextTerminal::KeyWaiting() {
  return endKeyDue_;
}

std::string TextTerminal::PollKey() {
  return std::exchange(endKeyDue_, false) ? "\r" : "";
}

void TextTerminal::WaitForInput(double /*seconds*/) {
  endKeyDue_ = true;
}

void TextTerminal::Restore() {}

}  // namespace vortan
