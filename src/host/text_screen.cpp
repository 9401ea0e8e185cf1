// The text screen, the same on every system but for the standard input and
// output's calls (host/terminal_io.hpp).
#include <cstdio>
#include <utility>

#include "display/cp437.hpp"
#include "host/terminal_io.hpp"
#include "host/text_terminal.hpp"

namespace vortan {

TextTerminal::TextTerminal() : colours_(TerminalTakesEscapes()) {}

TextTerminal::~TextTerminal() {
  Restore();
}

// Code page 437 as UTF-8, in the terminal's colours where it has them.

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

void TextTerminal::Clear() {
  if (!colours_) return NewLine();
  std::fputs("\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

bool TextTerminal::MoveCursor(int row, int col) {
  if (!colours_) return false;
  std::printf("\x1b[%d;%dH", row, col);
  std::fflush(stdout);
  return true;
}

void TextTerminal::Bell() {
  if (colours_) Write("\a", 7);
}

void TextTerminal::EnterKeyMode() {
  EnterTerminalKeyMode();
}

void TextTerminal::Fill() {
  EnterKeyMode();
  if (ended_ || !decoder_.Empty()) return;
  std::string bytes;
  const TerminalInput input = ReadTerminalInput(bytes);
  if (input == TerminalInput::kEnded) ended_ = true;
  if (input == TerminalInput::kBytes) decoder_.Feed(bytes);
}

bool TextTerminal::KeyWaiting() {
  Fill();
  return endKeyDue_ || !decoder_.Empty();
}

std::string TextTerminal::PollKey() {
  Fill();
  if (!decoder_.Empty()) return decoder_.Take();
  if (!std::exchange(endKeyDue_, false)) return "";
  return "\r";
}

void TextTerminal::WaitForInput(double seconds) {
  Fill();
  if (ended_) {
    endKeyDue_ = true;
    return;
  }
  if (KeyWaiting() || seconds <= 0) return;
  WaitForTerminalInput(seconds);
}

void TextTerminal::Restore() {
  RestoreTerminal();
}

}  // namespace vortan
