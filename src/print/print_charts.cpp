#include "print/print_charts.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "core/error_trap.hpp"
#include "core/keys.hpp"
#include "core/names.hpp"
#include "core/say.hpp"
#include "display/cp437.hpp"
#include "print/card_motif.hpp"
#include "print/drawing_chart.hpp"
#include "print/mylar_chart.hpp"
#include "print/print_range.hpp"
#include "print/printout.hpp"
#include "print/text_chart.hpp"
#include "prompts/line_input.hpp"

namespace vortan {
namespace {

bool AskLeftMargin(App& app, const ChartRequest&) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 8, {{15, "Left margin [   ] - enter value (0-99), or "}, {14, "Esc "}, {15, "to Cancel"}});
  con.SetTextColour(10);
  con.MoveTextCursor(25, 21);
  const std::string digits = InputLine(app, 2, "9");
  con.SetTextColour(15);
  if (!digits.empty() && s.prompt.inputEndKey != kEsc) s.printer.leftMargin = std::stoi(digits);
  return false;
}

// One typed line after the margin.
bool PrintTypedLine(App& app, const ChartRequest&) {
  Console& con = app.console;
  ClearPromptRow(con);
  con.SetTextColour(10);
  con.MoveTextCursor(25, 1);
  const std::string line = InputLine(app, 78, "X");
  con.SetTextColour(15);
  if (app.state.prompt.inputEndKey == kEsc) return false;
  SendLine(app, MarginBlanks(app.state.printer) + line);
  return true;
}

bool PrintColourChart(App& app, const ChartRequest& r) {
  PrintTextChart(app, ChartRange(app.state.design, r.printBlock, r.section), TextChart::kColour);
  return true;
}

// The card itself goes beside a punch chart, where the printer can make one.
bool PrintPunchChart(App& app, const ChartRequest& r) {
  const PrintRange range = ChartRange(app.state.design, r.printBlock, r.section);
  PrintTextChart(app, range, TextChart::kPunch);
  if (app.state.errorCode == 0) {
    ErrorTrap trap(app.state);
    trap.step([&] {
      app.machine.PrinterCard(ChartCardMotif(app.state, range),
                              Cp437TextToUtf8(TrimBlanks(app.state.design.designName)));
    });
  }
  return true;
}

bool PrintMylar(App& app, const ChartRequest& r) {
  PrintMylarChart(app, ChartRange(app.state.design, r.printBlock, r.section));
  return true;
}

bool PrintDrawingChart(App& app, const ChartRequest& r) {
  if (r.mode == 0) return PrintDrawing(app, r.printBlock);
  DrawDesign(app, DrawingRange(app.state.design, r.printBlock), r.mode);
  return true;
}

// clang-format off
constexpr std::array kEntries{
    PrintEntry{'L', "eft margin, ",   "",        0, false, AskLeftMargin},
    PrintEntry{'T', "ext print - '",  "",        0, false, PrintTypedLine},
    PrintEntry{'C', "olour', ",       "colour",  1, true,  PrintColourChart},
    PrintEntry{'D', "raw, ",          "drawing", 4, false, PrintDrawingChart},
    PrintEntry{'M', "ylar, ",         "mylar",   3, true,  PrintMylar},
    PrintEntry{'P', "unch - ",        "punch",   2, true,  PrintPunchChart},
};
// clang-format on

}  // namespace

std::span<const PrintEntry> PrintEntries() {
  return kEntries;
}

const PrintEntry* EntryForBatchName(std::string_view name) {
  for (const PrintEntry& e : kEntries) {
    if (!e.batchName.empty() && e.batchName == name) return &e;
  }
  return nullptr;
}

std::string BatchChartNames() {
  std::vector<const PrintEntry*> listed;
  for (const PrintEntry& e : kEntries) {
    if (!e.batchName.empty()) listed.push_back(&e);
  }
  std::sort(listed.begin(), listed.end(), [](auto* a, auto* b) { return a->listedAt < b->listedAt; });
  std::string names;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (i > 0) names += i + 1 == listed.size() ? " or " : ", ";
    names += listed[i]->batchName;
  }
  return names;
}

}  // namespace vortan
