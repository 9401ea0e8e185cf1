#include "program/startup.hpp"

#include <string>

#include "autos/auto_loader.hpp"
#include "autos/playback.hpp"
#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "files/load.hpp"
#include "frame/design_frame.hpp"
#include "frame/mouse.hpp"
#include "frame/needle.hpp"
#include "frame/status_line.hpp"
#include "menus/options_menu.hpp"
#include "menus/title.hpp"
#include "print/print_command.hpp"
#include "program/command_loop.hpp"
#include "program/recovery_copy.hpp"

namespace vortan {

namespace {

void EndWithStartupMessage(App& app) {
  ReportError(app, Operation::kStartUp);
  app.console.SetTextColour(7);
  app.console.PrintLine("");
  throw ProgramEnd{1};
}

void MonitorMessage(App& app) {
  Console& con = app.console;
  con.SetTextMode();
  con.MoveTextCursor(25, 10);
  con.SetTextColour(12);
  con.PrintText("VGA or EGA (64K+) monitor needed! - press any key");
  WaitReadKey(app);
  con.SetTextColour(7);
  con.PrintLine("");
  throw ProgramEnd{1};
}

void Lines(Console& con, int colour, std::initializer_list<std::array<int, 4>> lines) {
  for (const auto& l : lines) con.DrawLine(l[0], l[1], l[2], l[3], colour);
}

// The design the start was asked to open, unless recovered work is shown:
// that is never replaced unasked, and row 25 says so until the first key.
void OpenAskedDesign(App& app, bool recovered) {
  const std::string name = app.machine.DesignToOpen();
  if (name.empty()) return;
  if (!recovered) {
    OpenDesignAtStart(app, name);
    return;
  }
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 1, {{15, name + ".KD was not opened: the recovered design is shown"}});
  const std::string key = WaitReadKey(app);
  RestoreStatusLines(app);
  PushKey(app, key);
}

}  // namespace

// The fresh state's values stand in state.hpp; here are the steps that read or load.
void InitialiseState(App& app) {
  ProgramState& s = app.state;
  PushKey(app, "");
  ClearAllAutos(s.autos);
  if (s.errorCode != 0) return;
  LoadAutoFile(app, "VORTAN20.DAT");
  s.errorCode = 0;
  s.autos.playText = std::string(255, ' ');
  StopAuto(app, 0);
}

void BuildFrameScreen(App& app) {
  Console& con = app.console;
  con.SetTextColour(15, 0);
  con.FillBox(0, 0, 639, 199, 0);
  DrawFrameBorder(app);
  FillFrameArea(con, app.state.design.backColour);
  DrawOptionsMenu(app);
  DrawStatusLine(app);
  ShowColourSwatches(app);
  ProgramState& s = app.state;
  s.frame.targetRow = s.frame.needleRow;
  s.frame.targetStitch = s.frame.needleStitch;
  s.frame.targetFrameRow = s.frame.needleFrameRow;
  s.frame.targetFrameCol = s.frame.needleFrameCol;
  MoveNeedle(app);
}

void BuildNeedleImages(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  con.FillBox(0, 0, 15, 7, 0);
  Lines(con, 15, {{4, 7, 9, 7}, {6, 6, 7, 6}, {15, 2, 14, 2}, {15, 3, 12, 3}, {15, 4, 14, 4}});
  con.GetImage(0, 0, 15, 7, s.otherview.needleImageMask);
  con.FillBox(0, 0, 15, 7, 0);
  con.FillBox(1, 1, 14, 6, 15);
  Lines(con, 0,
        {{4, 6, 5, 6},
         {6, 5, 7, 5},
         {8, 6, 9, 6},
         {4, 7, 9, 7},
         {6, 6, 7, 6},
         {14, 2, 13, 2},
         {12, 3, 11, 3},
         {13, 4, 14, 4},
         {15, 2, 14, 2},
         {15, 3, 12, 3},
         {15, 4, 14, 4}});
  con.GetImage(0, 0, 15, 7, s.otherview.needleImage);
  con.FillBox(0, 0, 15, 7, 0);
}

void BuildOtherviewPage(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  con.FillBox(0, 0, 639, 199, 0);
  BuildNeedleImages(app);
  con.SetTextColour(15);
  DrawFrameBorder(app);
  con.FillBox(0, 6, 1, 35, s.design.growthColour);
  con.FillBox(550, 6, 551, 35, s.design.growthColour);
  FillFrameArea(con, s.design.backColour);
  Say(con, 2, 71, {{7, "Design"}});
  Say(con, 3, 71, {{7, "growth"}});
  Say(con, 4, 71, {{7, "area"}});
  Say(con, 25, 23, {{15, "Press "}, {14, "any key "}, {15, "to continue"}});
  s.design.windowColour = 15;
}

void StartUp(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.errorCode = 0;
  {
    ErrorTrap startTrap(s);
    PreparePrinter(s.printer);
    startTrap.step([&] { InitialiseState(app); });
    if (s.errorCode != 0) {
      con.ClearScreen();
      EndWithStartupMessage(app);
    }
    startTrap.step([&] { s.mouse.mousePresent = MouseDetect(app); });
    if (s.errorCode != 0) EndWithStartupMessage(app);
  }
  con.Host().OnSuddenEnd([&app] { KeepRecoveryCopyNow(app); });
  const std::optional<RecoveredWork> recovered = OfferRecoveryCopy(app);
  try {
    con.SetGraphicsMode(1, 0);
    con.FillBox(0, 0, 639, 199, 0);
    con.SetPages(1, 1);
    if (con.Host().FramesSeen()) {
      ShowTitleScreen(app);
    } else {
      PassTitleScreen(app);
    }
    con.SetPages(0, 1);
    BuildFrameScreen(app);
    BuildDesignFrame(app, 0);
    con.SetPages(1, 0);
    con.FillBox(0, 0, 639, 199, 0);
    BuildOtherviewPage(app);
  } catch (const MachineError&) {
    MonitorMessage(app);
  }
  con.SetPages(0, 0);
  s.prompt.commandKey = "";
  if (s.mouse.mousePresent) {
    SetFrameMouseRange(app);
    MouseSetPosition(app, 275, 95);
  }
  // Drawn after the pointer is placed, the recovered needle takes the
  // pointer with it: the first reading of the mouse leaves it there.
  if (recovered) PutBackRecoveredWork(app, *recovered);
  OpenAskedDesign(app, recovered.has_value());
}

void Main(App& app) {
  StartUp(app);
  CommandLoop(app);
  throw ProgramEnd{0};
}

int RunMain(App& app) {
  try {
    Main(app);
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  } catch (const MachineError& e) {
    // A failure that no trap caught ends the program with its number.
    app.console.SetTextMode();
    app.console.SetTextColour(12);
    app.console.PrintText("Error " + std::to_string(e.number) + " - program ended");
    app.console.SetTextColour(7);
    app.console.PrintLine("");
    return 2;
  }
  return 0;
}

}  // namespace vortan
