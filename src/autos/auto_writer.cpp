#include "autos/auto_writer.hpp"

#include <string>
#include <string_view>

#include "autos/playback.hpp"
#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/names.hpp"
#include "core/say.hpp"
#include "core/work_file.hpp"
#include "prompts/line_input.hpp"

namespace vortan {

namespace {

constexpr std::size_t kFlushAfter = 75;
constexpr std::size_t kSmallLine = 70;
constexpr std::size_t kShortestRun = 4;

struct AutoNames {
  std::string full;
  std::string shortName;
  std::string work;
  std::string backup;
};

AutoNames NamesFor(const FileState& files, const std::string& typed) {
  AutoNames n;
  if (NamesDrive(typed)) {
    n.full = typed + ".AUT";
    n.shortName = n.full.substr(2);
  } else {
    n.full = files.autoPath + typed + ".AUT";
    n.shortName = typed + ".AUT";
  }
  const std::string stem = n.full.substr(0, n.full.size() - 3);
  n.work = stem + "A$$";
  n.backup = stem + "ABF";
  return n;
}

// Runs of four or more single moves become one counted move.
std::string CompressMoves(std::string_view keys) {
  std::string out;
  for (std::size_t i = 0; i < keys.size();) {
    const char c = UpperKey(std::string(1, keys[i]))[0];
    std::size_t end = i + 1;
    while (end < keys.size() && UpperKey(std::string(1, keys[end]))[0] == c) ++end;
    const std::size_t run = end - i;
    std::string_view move;
    if (c == '^' || c == '8') move = "{^";
    if (c == '2') move = "{v";
    if (c == '>' || c == '6') move = "{>";
    if (c == '<' || c == '4') move = "{<";
    if (run >= kShortestRun && !move.empty()) {
      out += std::string(move) + std::to_string(run) + "}";
    } else {
      out += keys.substr(i, run);
    }
    i = end;
  }
  return out;
}

class BlockWriter {
 public:
  BlockWriter(App& app, ErrorTrap& trap, bool big) : app_(app), trap_(trap), big_(big) {}

  // Writes the block's rows, alternating right and left; false after a failure.
  bool WriteRows() {
    ProgramState& s = app_.state;
    Console& con = app_.console;
    for (int r = s.design.topMarkerRow; r <= s.design.endMarkerRow; ++r) {
      ShowCounterRow(con, 181 - r);
      const bool right = (r - s.design.topMarkerRow) % 2 == 0;
      if (r != s.design.topMarkerRow && !Write("V")) return false;
      const int first = right ? s.design.topMarkerStitch : s.design.endMarkerStitch;
      const int last = right ? s.design.endMarkerStitch : s.design.topMarkerStitch;
      const int step = right ? 1 : -1;
      std::string keys;
      for (int stitch = first;; stitch += step) {
        if (keys.size() > kFlushAfter && !Flush(keys)) return false;
        const int c = CellColour(s.design, stitch, r);
        if (c == s.design.foreColour) {
          keys += '5';
        } else if (c == s.design.backColour) {
          keys += '+';
        }
        if (stitch == last) break;
        keys += right ? '>' : '<';
      }
      if (!(big_ ? WriteLine(CompressMoves(keys)) : Write(keys))) return false;
    }
    return true;
  }

  // Back to the block's first cell, from the end of its last row.
  std::string ReturnLine() const {
    const ProgramState& s = app_.state;
    const int w = s.design.endMarkerStitch - s.design.topMarkerStitch;
    const int h = s.design.endMarkerRow - s.design.topMarkerRow;
    const bool lastRanRight = h % 2 == 0;
    std::string line;
    if (lastRanRight && w > 0)
      line += big_ ? "{<" + std::to_string(w) + "}" : std::string(static_cast<std::size_t>(w), '<');
    if (h > 0)
      line += big_ ? "{^" + std::to_string(h) + "}" : " " + std::string(static_cast<std::size_t>(h), '^');
    return line;
  }

  bool Write(const std::string& text) {
    return trap_.step([&] { app_.machine.WriteText(1, text); });
  }
  bool WriteLine(const std::string& text) {
    return trap_.step([&] { app_.machine.WriteLine(1, text); });
  }

 private:
  bool Flush(std::string& keys) {
    bool ok = true;
    if (big_) {
      ok = WriteLine(CompressMoves(keys));
    } else {
      for (std::size_t at = 0; ok && at < keys.size(); at += kSmallLine)
        ok = WriteLine(keys.substr(at, kSmallLine));
    }
    keys.clear();
    return ok;
  }

  App& app_;
  ErrorTrap& trap_;
  bool big_;
};

// Asks for the file's name; "" when the user cancelled.
std::string AskAutoName(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 12, {{15, "Save as?            - type name, or "}, {14, "Esc"}, {15, " to Cancel"}});
  con.MoveTextCursor(25, 21);
  con.SetTextColour(10);
  const std::string name = InputLine(app, 10, "F");
  con.SetTextColour(15);
  return name;
}

bool ConfirmReplace(App& app) {
  ClearPromptRow(app.console);
  // Ends a repetition of the command too, not only a playing auto.
  StopAuto(app, 1);
  Say(app.console, 25, 12,
      {{15, "File already exists - "}, {14, "R"}, {15, "eplace, or "}, {14, "Esc"}, {15, " to Cancel"}});
  for (;;) {
    const std::string key = UpperKey(WaitReadKey(app));
    if (key == "R") return true;
    if (IsEsc(key)) return false;
  }
}

// The comment for the "!AUTO-F10" line; false when the user pressed Esc.
bool AskComment(App& app, std::string& comment) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 3, {{15, "Comment line: "}});
  con.MoveTextCursor(25, 17);
  con.SetTextColour(10);
  comment = InputLine(app, 50, "X");
  con.SetTextColour(15);
  if (app.state.prompt.inputEndKey == kEsc) return false;
  const std::size_t from = comment.find_first_not_of(' ');
  comment = from == std::string::npos ? "" : TrimBlanks(comment.substr(from));
  return true;
}

void WriteAutoFile(App& app, ErrorTrap& trap, const AutoNames& n, bool exists, const std::string& comment) {
  ProgramState& s = app.state;
  Console& con = app.console;
  Machine& m = app.machine;
  // A new file is written under the work name too and renamed only once it
  // is whole, so that a failure never leaves half an auto under its name.
  const WorkFile file{n.full, n.work, n.backup};
  if (!trap.step([&] { OpenWorkFile(m, file); })) {
    DiscardWorkFile(m, file);
    return;
  }
  const bool big = s.design.endMarkerStitch - s.design.topMarkerStitch > 15 ||
                   s.design.endMarkerRow - s.design.topMarkerRow > 15;
  BlockWriter out(app, trap, big);
  bool ok = true;
  for (const std::string& line :
       {std::string("**************"), " " + n.shortName, std::string("**************"), std::string(),
        "!AUTO-F10 " + comment, std::string(), std::string(big ? "@$" : "@")}) {
    if (ok) ok = out.WriteLine(line);
  }
  if (ok) {
    ClearPromptRow(con);
    Say(con, 25, 20, {{15, "Saving file - please wait ..."}});
    ShowRowCounter(con);
    ok =
        out.WriteRows() && out.WriteLine(out.ReturnLine()) && out.WriteLine("") && out.WriteLine("!AUTO-END");
  }
  if (ok) ok = trap.step([&] { CommitWorkFile(m, file, exists); });
  if (!ok) DiscardWorkFile(m, file);
}

}  // namespace

void AutoSaveBlock(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ClearPromptRow(con);
  if (!s.design.topMarkerSet || !s.design.endMarkerSet) {
    Say(con, 25, 15, {{15, "Block top or end not marked - press "}, {14, "any key"}});
    StopAuto(app, 1);
    WaitReadKey(app);
    return;
  }
  const std::string typed = AskAutoName(app);
  if (typed.empty()) return;
  const AutoNames n = NamesFor(s.files, typed);
  ErrorTrap trap(s);
  std::string found;
  if (!trap.step([&] { found = app.machine.FindFirst(n.full); })) return;
  const bool exists = found == n.shortName;
  if (exists && !ConfirmReplace(app)) return;
  std::string comment;
  if (!AskComment(app, comment)) return;
  OrderBlockMarkers(s.design);
  WriteAutoFile(app, trap, n, exists, comment);
  con.SetTextColour(15);
}

}  // namespace vortan
