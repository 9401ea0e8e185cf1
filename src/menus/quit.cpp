#include "menus/quit.hpp"

#include <string>
#include <utility>

#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/recovery.hpp"
#include "core/say.hpp"
#include "frame/status_line.hpp"
#include "prompts/yes_no.hpp"

namespace vortan {

namespace {

// The companion program is looked for, and started, by its full name, so
// that another file called DEDAVIZA (or DEDAVIZA.COM) is never run instead.
constexpr const char* kCompanion = "DEDAVIZA.EXE";

bool UserConfirms(App& app) {
  ProgramState& s = app.state;
  if (!s.design.designSaved) return OfferSaveFirst(app) == 0;
  ClearPromptRow(app.console);
  app.console.MoveTextCursor(25, 8);
  app.console.PrintText("Quit program?");
  if (AskYesNo(app, 1) == "Y") return true;
  RestoreStatusLines(app);
  return false;
}

// Text mode, then the companion program in this one's place when it is
// there; otherwise (or when it cannot be started) the plain end.
[[noreturn]] void LeaveProgram(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  con.ClearScreen();
  con.SetPages(0, 0);
  con.ClearScreen();
  con.SetTextMode();
  ErrorTrap trap(s);
  std::string found;
  for (;;) {
    s.errorCode = 0;
    trap.step([&] { found = app.machine.FindFirst(kCompanion); });
    if (s.errorCode == 0 || s.errorCode == kFileNotFound) break;
    con.MoveTextCursor(24, 10);
    con.PrintText("Unable to exit to system - make sure disc is in drive");
    ReportError(app, Operation::kDisc);
  }
  con.ClearScreen();
  if (!found.empty())
    trap.step([&] { app.machine.RunProgram(std::string(kCompanion) + " " + s.design.designName); });
  throw ProgramEnd{0};
}

}  // namespace

void QuitWithoutAsking(App& app) {
  DropRecoveryCopy(app);
  LeaveProgram(app);
}

void QuitCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 15, "Quit", !s.design.designSaved ? 12 : 10);
  const bool closing = std::exchange(s.prompt.closeAsked, false);
  const bool offered = !s.design.designSaved;
  if (UserConfirms(app)) QuitWithoutAsking(app);
  // "Yes" to saving first queues the Save; after a window close the program
  // then ends once that Save is done, as the user asked for both.
  if (closing && offered && s.prompt.answerKey == "S") s.prompt.quitAfterSave = true;
  // A close of the window while the question was shown is answered by it.
  con.Host().TakeCloseRequest();
  s.prompt.commandKey = "";
  RestoreMenuWord(con, 15, "Quit");
  con.SetTextColour(15);
}

}  // namespace vortan
