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

PrintRange ChartRange(const DesignState& d, bool printBlock, int section) {
  PrintRange r;
  r.printBlock = printBlock;
  if (printBlock) {
    r.firstStitch = d.topMarkerStitch;
    r.lastStitch = std::min(d.endMarkerStitch, d.topMarkerStitch + kChartStitches - 1);
    r.firstRow = d.topMarkerRow;
    r.lastRow = std::min(d.endMarkerRow, d.topMarkerRow + kChartRows - 1);
    return r;
  }
  r.designSection = section;
  r.firstStitch = kChartStitches * (section - 1) + 1;
  r.lastStitch = kChartStitches * section;
  r.firstRow = kFirstRowBelowGrowth;
  r.lastRow = kGridSize;
  return r;
}

PrintRange DrawingRange(const DesignState& d, bool printBlock) {
  PrintRange r;
  r.printBlock = printBlock;
  if (printBlock) {
    r.firstStitch = d.topMarkerStitch;
    r.lastStitch = d.endMarkerStitch;
    r.firstRow = d.topMarkerRow;
    r.lastRow = d.endMarkerRow;
  }
  return r;
}

}  // namespace vortan
