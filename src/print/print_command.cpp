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
#include "menus/line_input.hpp"
#include "print/drawing_chart.hpp"
#include "print/mylar_chart.hpp"
#include "print/print_range.hpp"
#include "print/printout.hpp"
#include "print/text_chart.hpp"

namespace vortan {

namespace {

constexpr int kMenuRow = 7;

char AskPrintChoice(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 6,
      {{14, "L"},
       {15, "eft margin, "},
       {14, "T"},
       {15, "ext print - '"},
       {14, "C"},
       {15, "olour', "},
       {14, "D"},
       {15, "raw, "},
       {14, "M"},
       {15, "ylar, "},
       {14, "P"},
       {15, "unch - "},
       {14, "Esc"}});
  return WaitNextChoice(app, "LTCDMP");
}

void AskLeftMargin(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 8, {{15, "Left margin [   ] - enter value (0-99), or "}, {14, "Esc "}, {15, "to Cancel"}});
  con.SetTextColour(10);
  con.MoveTextCursor(25, 21);
  const std::string digits = InputLine(app, 2, "9");
  con.SetTextColour(15);
  if (!digits.empty() && s.inputEndKey != kEsc) s.leftMargin = std::stoi(digits);
}

// "T": one typed line after the margin; true when it was printed.
bool PrintTypedLine(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  con.SetTextColour(10);
  con.MoveTextCursor(25, 1);
  const std::string line = InputLine(app, 78, "X");
  con.SetTextColour(15);
  if (app.state.inputEndKey == kEsc) return false;
  SendLine(app, MarginBlanks(app.state) + line);
  return true;
}

// Carries out the choice; true when a printout was started.
bool RunChoice(App& app, char choice, bool printBlock) {
  int section = 0;
  if ((choice == 'C' || choice == 'P' || choice == 'M') && !printBlock) {
    section = AskDesignSection(app);
    if (section == 0) return false;
  }
  switch (choice) {
    case 'L':
      AskLeftMargin(app);
      return false;
    case 'T':
      return PrintTypedLine(app);
    case 'C':
      PrintTextChart(app, ChartRange(app.state, printBlock, section), TextChart::kColour);
      return true;
    case 'P':
      PrintTextChart(app, ChartRange(app.state, printBlock, section), TextChart::kPunch);
      return true;
    case 'M':
      PrintMylarChart(app, ChartRange(app.state, printBlock, section));
      return true;
    default:
      return PrintDrawing(app, printBlock);
  }
}

}  // namespace

void PreparePrinter(ProgramState& s) {
  s.leftMargin = 0;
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
      if (!places.empty()) ShowTitleNotice(app, PrintedToNotice(places));
    }
  }
  if (s.errorCode != 0) {
    ReportError(app, "P");
    s.errorCode = 0;
  }
  RestoreStatusLines(app);
  if (printBlock) ReleaseMarkedBlock(app);
  RestoreMenuWord(con, kMenuRow, "Print");
}

}  // namespace vortan
