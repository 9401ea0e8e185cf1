#include "print/print_range.hpp"

#include <algorithm>
#include <string>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"

namespace vortan {

namespace {

constexpr int kChartStitches = 60;
constexpr int kChartRows = 150;
constexpr int kFirstRowBelowGrowth = 31;

}  // namespace

int AskDesignSection(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 14,
      {{15, "Design section? - "},
       {14, "1"},
       {15, ", "},
       {14, "2"},
       {15, ", "},
       {14, "3"},
       {15, ", or "},
       {14, "Esc"},
       {15, " to Cancel"}});
  const char digit = WaitNextChoice(app, "123");
  return digit == 0 ? 0 : digit - '0';
}

PrintRange ChartRange(const ProgramState& s, bool printBlock, int section) {
  PrintRange r;
  r.printBlock = printBlock;
  if (printBlock) {
    r.firstStitch = s.design.topMarkerStitch;
    r.lastStitch = std::min(s.design.endMarkerStitch, s.design.topMarkerStitch + kChartStitches - 1);
    r.firstRow = s.design.topMarkerRow;
    r.lastRow = std::min(s.design.endMarkerRow, s.design.topMarkerRow + kChartRows - 1);
    return r;
  }
  r.designSection = section;
  r.firstStitch = kChartStitches * (section - 1) + 1;
  r.lastStitch = kChartStitches * section;
  r.firstRow = kFirstRowBelowGrowth;
  r.lastRow = kGridSize;
  return r;
}

PrintRange DrawingRange(const ProgramState& s, bool printBlock) {
  PrintRange r;
  r.printBlock = printBlock;
  if (printBlock) {
    r.firstStitch = s.design.topMarkerStitch;
    r.lastStitch = s.design.endMarkerStitch;
    r.firstRow = s.design.topMarkerRow;
    r.lastRow = s.design.endMarkerRow;
  }
  return r;
}

}  // namespace vortan
