#include "print/print_command.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/error_trap.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "core/window_title.hpp"
#include "frame/markers.hpp"
#include "frame/status_line.hpp"
#include "print/print_charts.hpp"
#include "print/print_range.hpp"

namespace vortan {

namespace {

constexpr int kMenuRow = 7;

char AskPrintChoice(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  std::vector<Piece> pieces;
  std::string choices;
  for (const PrintEntry& e : PrintEntries()) {
    pieces.push_back({14, std::string_view(&e.letter, 1)});
    pieces.push_back({15, e.menuText});
    choices += e.letter;
  }
  pieces.push_back({14, "Esc"});
  Say(con, 25, 6, pieces);
  return WaitNextChoice(app, choices);
}

// Carries out the choice; true when a printout was started.
bool RunChoice(App& app, char choice, bool printBlock) {
  for (const PrintEntry& e : PrintEntries()) {
    if (e.letter != choice) continue;
    ChartRequest request{printBlock, 0, 0};
    if (e.asksSection && !printBlock) {
      request.section = AskDesignSection(app);
      if (request.section == 0) return false;
    }
    return e.run(app, request);
  }
  return false;
}

}  // namespace

void PreparePrinter(PrinterState& p) {
  p.leftMargin = 0;
}

void PrintCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, kMenuRow, "Print");
  const bool printBlock = UseMarkedBlock(app);
  con.SetTextColour(15);
  s.errorCode = 0;
  const char choice = AskPrintChoice(app);
  if (choice != 0 && RunChoice(app, choice, printBlock) && s.errorCode == 0) {
    // The printout is complete, or ended by the user: its job ends here.
    ErrorTrap trap(s);
    if (trap.step([&] { app.machine.PrinterJobEnd(); })) {
      const std::vector<std::string> places = app.machine.PrintedTo();
      const std::string note = app.machine.PrintNote();
      if (!places.empty()) ShowTitleNotice(app, PrintedToNotice(places) + (note.empty() ? "" : "; " + note));
    }
  }
  if (s.errorCode != 0) {
    ReportError(app, Operation::kPrinting);
    s.errorCode = 0;
  }
  RestoreStatusLines(app);
  if (printBlock) ReleaseMarkedBlock(app);
  RestoreMenuWord(con, kMenuRow, "Print");
}

}  // namespace vortan
