#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace vortan {

// The escape that shows the attribute colour on an ANSI terminal.
std::string AnsiColour(int attribute);

// Turns the bytes a terminal sends into key values: UTF-8 characters as code
// page 437 bytes, Enter as 13, Backspace as 8, and the cursor, editing and
// function keys' escape sequences as extended keys.
class TerminalKeyDecoder {
 public:
  void Feed(std::string_view bytes);
  bool Empty() const { return keys_.empty(); }
  std::string Take();

 private:
  std::size_t FeedEscape(std::string_view bytes, std::size_t at);

  std::deque<std::string> keys_;
};

// The text screen when no window is open: stdout and stdin. While keys are
// read from a terminal it is switched to unbuffered, silent input, and
// switched back when the program ends.
class TextTerminal {
 public:
  TextTerminal();
  ~TextTerminal();
  TextTerminal(const TextTerminal&) = delete;
  TextTerminal& operator=(const TextTerminal&) = delete;

  void Write(std::string_view cp437, int attribute);
  void NewLine();
  // Clears the screen of a terminal; a new line elsewhere.
  void Clear();
  // Places the cursor at a row and column of the 80 x 25 screen; false
  // when the output is no terminal.
  bool MoveCursor(int row, int col);
  void Bell();
  // The next key, "" when none. Input that has ended, or that is no
  // terminal, gives "\r" once after each wait, so that a wait for any key ends
  // and a drain of the keyboard does not go on for ever.
  std::string PollKey();
  bool KeyWaiting();
  // Waits until input may be there, at most the given time.
  void WaitForInput(double seconds);
  // Gives the terminal back its own settings.
  void Restore();

 private:
  void EnterKeyMode();
  // Reads what the terminal has sent, without waiting.
  void Fill();

  TerminalKeyDecoder decoder_;
  bool colours_ = false;
  bool ended_ = false;
  bool endKeyDue_ = false;
};

}  // namespace vortan
