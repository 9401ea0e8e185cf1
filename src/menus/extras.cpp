#include "menus/extras.hpp"

#include <string>
#include <vector>

#include "autos/auto_writer.hpp"
#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "files/swap_colours.hpp"
#include "frame/design_frame.hpp"
#include "frame/marker_lines.hpp"
#include "frame/status_line.hpp"
#include "frame/whole_page_view.hpp"
#include "menus/manual_reader.hpp"
#include "menus/options_menu.hpp"

namespace vortan {

namespace {

// The outside reader is run by its full name, so that no READ.COM, READ.BAT
// or host command called read is run in its place.
constexpr const char* kReader = "READ.EXE";
constexpr const char* kReaderCommand = "READ.EXE /c /g /s /l VEZUDERA.ROD";

void ShowMenuLine(App& app) {
  Console& con = app.console;
  const bool otherview = app.state.otherview.viewMode == 1;
  ClearPromptRow(con);
  Say(con, 25, 3,
      {{14, "A"},
       {15, "uto-save, "},
       {14, "D"},
       {15, "ate, "},
       {14, "R"},
       {15, "ead manual, "},
       {14, "S"},
       {15, "wap colours, "},
       {14, "T"},
       {15, "ime, "}});
  if (otherview) Say(con, 25, con.TextColumn(), {{14, "M"}, {15, "arkers, "}});
  Say(con, 25, con.TextColumn(), {{15, "or "}, {14, "Esc "}});
  if (!otherview) Say(con, 25, con.TextColumn(), {{15, "to Cancel"}});
}

std::string ReadChoice(App& app) {
  for (;;) {
    const std::string key = UpperKey(WaitNextKey(app));
    if (key == "A" || key == "D" || key == "R" || key == "S" || key == "T" || IsEsc(key)) return key;
    if (key == "M" && app.state.otherview.viewMode == 1) return key;
  }
}

void ShowDate(App& app) {
  ShowDateOrTimeLine(app, "date");
  const std::string date = app.machine.FormatNow(app.state.autos.usaDate ? "mm/dd/yy" : "dd/mm/yy");
  Say(app.console, 25, 28, {{10, date}});
  WaitNextKey(app);
}

// The clock runs on screen, a second at a time, until a key comes; the key
// is not passed on.
void ShowTime(App& app) {
  Console& con = app.console;
  ShowDateOrTimeLine(app, "time");
  for (;;) {
    if (!NextKey(app).empty()) break;
    Say(con, 25, 28, {{10, app.machine.TimeText()}});
    // A playing auto's next key is not waited for as the keyboard's is.
    const ProgramState& s = app.state;
    if (s.autos.autoPlaying && !s.autos.autoWaiting) {
      con.Sleep(1);
    } else {
      con.IdleUpTo(1);
    }
  }
  con.SetTextColour(15);
}

// The outside reader when the current folder has one that starts, else
// the built-in one.
void ShowManual(App& app, ErrorTrap& trap) {
  Console& con = app.console;
  std::string reader;
  trap.step([&] { reader = app.machine.FindFirst(kReader); });
  if (!reader.empty()) {
    con.MoveTextCursor(1, 1);
    con.PrintLine("Loading VEZUDERA.ROD via READ.EXE ...");
    if (trap.step([&] { app.machine.ShellCommand(kReaderCommand); })) return;
    app.state.errorCode = 0;
  }
  std::vector<std::string> lines;
  if (!trap.step([&] { lines = ManualLines(app); })) return;
  // The reader opens on a clear page and leaves it so.
  con.FillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  WholePageView view(app, "manual");
  ReadManualLines(app, lines);
  view.Close();
}

void ReadManual(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  SaveFrameArea(app);
  con.SetTextColour(7);
  con.FillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  {
    ErrorTrap trap(s);
    ShowManual(app, trap);
  }
  Say(con, 25, 1, {{15, "<Press any key to return to VORTAN> "}});
  WaitReadKey(app);
  con.FillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  DrawFrameBorder(app);
  DrawOptionsMenu(app);
  // Otherview mode keeps the peek entry blank.
  if (s.otherview.viewMode == 1) Say(con, 20, 71, {{15, "        "}});
  ShowMenuWordBusy(con, 23, "X extras");
  RestoreScreenRect(app, kFrameArea.x1, kFrameArea.y1, 0);
  if (s.errorCode != 0) ReportError(app, Operation::kDisc);
}

}  // namespace

void ShowDateOrTimeLine(App& app, std::string_view word) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 8, {{15, "The current      is          - press "}, {14, "any key"}, {15, " to continue"}});
  Say(con, 25, 20, {{10, word}});
}

void ExtrasCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 23, "X extras");
  ShowMenuLine(app);
  const std::string choice = ReadChoice(app);
  bool markersShown = false;
  if (choice == "A") {
    s.errorCode = 0;
    AutoSaveBlock(app);
    if (s.errorCode != 0) ReportError(app, Operation::kDisc);
  } else if (choice == "D") {
    ShowDate(app);
  } else if (choice == "T") {
    ShowTime(app);
  } else if (choice == "R") {
    ReadManual(app);
  } else if (choice == "S") {
    SwapColours(app);
  } else if (choice == "M") {
    ShowMarkerLines(app);
    markersShown = true;
  }
  if (!markersShown) RestoreStatusLines(app);
  RestoreMenuWord(con, 23, "X extras");
}

}  // namespace vortan
