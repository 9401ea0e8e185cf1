#include "prompts/line_input.hpp"

#include "core/key_reader.hpp"
#include "core/keys.hpp"

namespace vortan {

namespace {

constexpr char kFieldCursor = '\xb1';

bool IsLetter(int c) {
  return c >= 'A' && c <= 'Z';
}

// A file name begins with a letter; ":" may follow a drive letter, and then
// the name proper must begin with a letter too. Without a drive the name has
// at most 8 characters.
bool FileNameTakes(const std::string& text, int c) {
  const std::size_t position = text.size() + 1;
  const bool drive = text.size() >= 2 && text[1] == ':';
  if (position == 1) return IsLetter(c);
  if (position == 2 && c == ':') return true;
  if (!IsLetter(c) && !IsDigit(c)) return false;
  if (drive) return position != 3 || IsLetter(c);
  return position <= 8;
}

bool ModeTakes(std::string_view mode, const std::string& text, int c) {
  if (mode == "F") return FileNameTakes(text, c);
  if (mode == "X") return c >= 32 && c <= 254 && c != 127;
  if (mode == "9") return IsDigit(c);
  return false;
}

}  // namespace

std::string InputLine(App& app, int maxLength, std::string_view mode) {
  ProgramState& s = app.state;
  Console& con = app.console;
  const int row = con.TextRow();
  const int col = con.TextColumn();
  std::string text;
  s.prompt.inputCursor = 0;
  s.prompt.inputEndKey = kEnter;
  con.PrintText(std::string(1, kFieldCursor));
  for (;;) {
    std::string key = WaitNextKey(app);
    if (mode != "X") key = UpperKey(key);
    const int c = key.size() == 1 ? static_cast<unsigned char>(key[0]) : 0;
    if (c == kBackspace) {
      if (s.prompt.inputCursor > 0) {
        text.pop_back();
        con.MoveTextCursor(row, col + s.prompt.inputCursor);
        con.PrintText(" ");
        s.prompt.inputCursor -= 1;
        con.MoveTextCursor(row, col + s.prompt.inputCursor);
        con.PrintText(std::string(1, kFieldCursor));
      }
    } else if (c == kEsc) {
      s.prompt.inputEndKey = kEsc;
      s.prompt.inputCursor = 0;
      return "";
    } else if (c == kTab || c == kEnter) {
      s.prompt.inputEndKey = c;
      return text;
    } else if (s.prompt.inputCursor < maxLength) {
      if (!ModeTakes(mode, text, c)) {
        con.Beep();
        continue;
      }
      text.push_back(static_cast<char>(c));
      con.MoveTextCursor(row, col + s.prompt.inputCursor);
      s.prompt.inputCursor += 1;
      con.PrintText(text.substr(text.size() - 1));
      con.PrintText(std::string(1, kFieldCursor));
    }
  }
}

}  // namespace vortan
