#include "files/file_list.hpp"

#include <string>

#include "autos/frame_area.hpp"
#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"

namespace vortan {

namespace {

constexpr int kFirstListRow = 7;
constexpr int kPastLastListRow = 22;
constexpr int kFirstListColumn = 7;
constexpr int kColumnStep = 12;
constexpr int kPageColumns = 5;

void SetListType(ProgramState& s, const std::string& type) {
  s.listType = type;
  s.listTypeName = type == "AUT" ? " AUTO " : type == "PCX" ? " .PCX " : "DESIGN";
}

std::string NextListType(const std::string& type) {
  if (type == "KD") return "AUT";
  if (type == "AUT") return "PCX";
  return "KD";
}

std::string TypeFolder(const ProgramState& s) {
  if (s.listType == "AUT") return s.autoPath;
  if (s.listType == "PCX") return s.pcxPath;
  return s.designPath;
}

void ClearListArea(Console& con) {
  for (int row = 6; row <= 23; ++row) {
    con.MoveTextCursor(row, 2);
    con.PrintText(std::string(67, ' '));
  }
}

void ShowDrivePrompt(Console& con) {
  ClearPromptRow(con);
  const std::string enter{static_cast<char>(17), static_cast<char>(217)};
  Say(con, 25, 4,
      {{14, "A-Z"},
       {15, " = drive listing, "},
       {14, enter},
       {15, " = default listing, "},
       {14, "/"},
       {15, " = file type, or "},
       {14, "Esc"}});
}

// False when the user left a full page with Esc.
bool TurnPage(App& app) {
  ClearPromptRow(app.console);
  Say(app.console, 25, 13,
      {{15, "Press "}, {14, "any key"}, {15, " for more files, or "}, {14, "Esc"}, {15, " to finish"}});
  if (IsEsc(WaitNextKey(app))) return false;
  ClearListArea(app.console);
  return true;
}

// Lists the names matching the pattern down each column and then across,
// 75 to a page.
void ListFiles(App& app, ErrorTrap& trap, const std::string& pattern) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ClearListArea(con);
  int row = kFirstListRow;
  int col = kFirstListColumn;
  int pageColumn = 1;
  int shown = 0;
  bool first = true;
  for (;;) {
    if (row == kPastLastListRow) {
      row = kFirstListRow;
      col += kColumnStep;
      pageColumn += 1;
      if (pageColumn > kPageColumns) {
        if (!TurnPage(app)) return;
        col = kFirstListColumn;
        pageColumn = 1;
      }
    }
    con.SetTextColour(7);
    std::string name;
    trap.step([&] { name = first ? app.machine.FindFirst(pattern) : app.machine.FindNext(); });
    first = false;
    if (trap.failed()) {
      ReportError(app, "D");
      return;
    }
    if (name.empty()) {
      if (shown == 0) {
        DrawTextBox(con, "D", 11, 16, 5, 39, 14);
        Say(con, 13, 21, {{15, "*** No "}, {15, s.listTypeName}, {15, " files found ***"}});
      }
      return;
    }
    con.MoveTextCursor(row, col);
    con.PrintText(name.substr(0, name.find('.')));
    shown += 1;
    row += 1;
  }
}

}  // namespace

void FileList(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 21, "? files");
  ClearPromptRow(con);
  CoverFrameArea(app);
  if (s.listType != "KD" && s.listType != "PCX" && s.listType != "AUT") SetListType(s, "KD");
  DrawTextBox(con, "D", 2, 13, 3, 45, 15);
  Say(con, 3, 15, {{10, "LIST OF "}, {15, s.listTypeName}, {10, " FILES IN CURRENT DIRECTORY"}});
  ErrorTrap trap(s);
  for (bool prompting = true; prompting;) {
    s.errorCode = 0;
    ShowDrivePrompt(con);
    for (;;) {
      const std::string key = UpperKey(WaitNextKey(app));
      if (IsEsc(key)) {
        prompting = false;
        break;
      }
      if (key.size() != 1) continue;
      const char c = key[0];
      if (c >= 'A' && c <= 'Z') {
        ListFiles(app, trap, std::string(1, c) + ":*." + s.listType);
        break;
      }
      if (c == kEnter) {
        ListFiles(app, trap, TypeFolder(s) + "*." + s.listType);
        break;
      }
      if (c == '/') {
        SetListType(s, NextListType(s.listType));
        Say(con, 3, 23, {{15, s.listTypeName}});
      }
    }
  }
  RestoreFrameArea(app);
  RestoreMenuWord(con, 21, "? files");
}

}  // namespace vortan
