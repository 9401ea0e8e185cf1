#include "print/mylar_chart.hpp"

#include "print/printer_strings.hpp"
#include "print/printout.hpp"

namespace vortan {

namespace {

constexpr int kGapGroup = 14;  // no gap after every fourteenth stitch
constexpr int kRowsPerFeed = 3;
constexpr int kExtraFeedRow = 75;

std::string Letter(const DesignState& d, int colour) {
  return d.colourLetters[static_cast<std::size_t>(colour & 0x0F)];
}

void PrintMylarHeader(App& app, const PrintRange& range) {
  const ProgramState& s = app.state;
  std::string line = MarginBlanks(s.printer) + "Design Name: " + UpperName(s.design);
  if (range.printBlock) {
    line += "  F=" + Letter(s.design, s.design.foreColour) + " B=" + Letter(s.design, s.design.backColour) +
            "  Rows: " + std::to_string(kGridSize + 1 - range.firstRow) + "-" +
            std::to_string(kGridSize + 1 - range.lastRow) +
            "  Stitches: " + std::to_string(range.firstStitch) + "-" + std::to_string(range.lastStitch);
  } else {
    line += "  Fore-colour=" + Letter(s.design, s.design.foreColour) +
            " Back-colour=" + Letter(s.design, s.design.backColour) +
            "   Page: " + std::to_string(range.designSection);
  }
  SendLine(app, line);
  for (int i = 0; i < 3; ++i) SendLine(app);
}

}  // namespace

std::string MylarColumns(const DesignState& d, const PrintRange& range, int row) {
  std::string columns;
  for (int stitch = range.lastStitch; stitch >= range.firstStitch; --stitch) {
    columns += CellColour(d, stitch, row) == d.foreColour ? kMylarCellOn : kMylarCellOff;
    if (stitch % 2 == 0 && stitch % kGapGroup != 0) columns += kMylarGap;
  }
  return columns;
}

void PrintMylarChart(App& app, const PrintRange& range) {
  ProgramState& s = app.state;
  SendText(app, kPrReset + kPrPageSetup + kPrMylarSpacing);
  PrintMylarHeader(app, range);
  if (s.errorCode != 0) return;
  BeginPrintingStatus(app);
  bool labelLeft = true;
  int shownRow = kGridSize + 1 - range.firstRow;
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    ShowPrintedRow(app, shownRow);
    const std::string image = BitImageLine(kPrBitImage60, MylarColumns(s.design, range, row));
    // Eight characters between the margin and the picture either way.
    const std::string label =
        labelLeft ? RowLabel(shownRow) + std::string(5, ' ') : std::string(4, ' ') + RowLabel(shownRow) + " ";
    SendLine(app, MarginBlanks(s.printer) + label + image);
    labelLeft = !labelLeft;
    if (row % kRowsPerFeed == 0) SendText(app, kPrMicroFeed);
    if (row == kExtraFeedRow) SendText(app, kPrMicroFeed);
    if (s.errorCode != 0) return;
    if (RowKeyEndsPrintout(app)) break;
    --shownRow;
  }
  SendText(app, kPrReset);
}

}  // namespace vortan
