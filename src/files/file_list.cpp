#include "files/file_list.hpp"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "files/picture_formats.hpp"
#include "prompts/frame_area.hpp"

namespace vortan {

namespace {

constexpr int kFirstListRow = 7;
constexpr int kPastLastListRow = 22;
constexpr int kFirstListColumn = 7;
constexpr int kColumnStep = 12;
constexpr int kPageColumns = 5;

void SetListType(FileState& files, const std::string& type) {
  files.listType = type;
  files.listTypeName = type == "AUT" ? " AUTO " : type == "PCX" ? " .PCX " : "DESIGN";
}

std::string NextListType(const std::string& type) {
  if (type == "KD") return "AUT";
  if (type == "AUT") return "PCX";
  return "KD";
}

std::string TypeFolder(const FileState& files) {
  if (files.listType == "AUT") return files.autoPath;
  if (files.listType == "PCX") return files.pcxPath;
  return files.designPath;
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

// The searches of a listing: the PCX type finds the pictures that Load's PCX
// method reads too (a .JPEG name is no name a directory search shows).
std::vector<std::string> Patterns(const std::string& prefix, const std::string& type) {
  if (type != "PCX") return {prefix + "*." + type};
  constexpr std::size_t kDosExtension = 3;
  std::vector<std::string> patterns;
  for (const PictureFormat& format : PictureFormats()) {
    for (std::string_view extension : format.extensions) {
      if (!extension.empty() && extension.size() <= kDosExtension)
        patterns.push_back(prefix + "*." + std::string(extension));
    }
  }
  return patterns;
}

// The base names the searches find in turn, each once; "" after the last.
class NameSource {
 public:
  explicit NameSource(std::vector<std::string> patterns) : patterns_(std::move(patterns)) {}
  std::string Next(Machine& m) {
    while (next_ <= patterns_.size()) {
      const std::string name = first_ ? m.FindFirst(patterns_[next_ - 1]) : m.FindNext();
      first_ = false;
      if (name.empty()) {
        first_ = true;
        if (++next_ > patterns_.size()) break;
        continue;
      }
      const std::string base = name.substr(0, name.find('.'));
      if (seen_.insert(base).second) return base;
    }
    return "";
  }

 private:
  std::vector<std::string> patterns_;
  std::size_t next_ = 1;
  bool first_ = true;
  std::set<std::string> seen_;
};

// Lists the names the searches find down each column and then across, 75
// to a page.
void ListFiles(App& app, ErrorTrap& trap, const std::vector<std::string>& patterns) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ClearListArea(con);
  int row = kFirstListRow;
  int col = kFirstListColumn;
  int pageColumn = 1;
  int shown = 0;
  NameSource names(patterns);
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
    trap.step([&] { name = names.Next(app.machine); });
    if (trap.failed()) {
      ReportError(app, Operation::kDisc);
      return;
    }
    if (name.empty()) {
      if (shown == 0) {
        DrawTextBox(con, "D", 11, 16, 5, 39, 14);
        Say(con, 13, 21, {{15, "*** No "}, {15, s.files.listTypeName}, {15, " files found ***"}});
      }
      return;
    }
    con.MoveTextCursor(row, col);
    con.PrintText(name);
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
  if (s.files.listType != "KD" && s.files.listType != "PCX" && s.files.listType != "AUT")
    SetListType(s.files, "KD");
  DrawTextBox(con, "D", 2, 13, 3, 45, 15);
  Say(con, 3, 15, {{10, "LIST OF "}, {15, s.files.listTypeName}, {10, " FILES IN CURRENT DIRECTORY"}});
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
        ListFiles(app, trap, Patterns(std::string(1, c) + ":", s.files.listType));
        break;
      }
      if (c == kEnter) {
        ListFiles(app, trap, Patterns(TypeFolder(s.files), s.files.listType));
        break;
      }
      if (c == '/') {
        SetListType(s.files, NextListType(s.files.listType));
        Say(con, 3, 23, {{15, s.files.listTypeName}});
      }
    }
  }
  RestoreFrameArea(app);
  RestoreMenuWord(con, 21, "? files");
}

}  // namespace vortan
