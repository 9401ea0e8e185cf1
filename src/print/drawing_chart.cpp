#include "print/drawing_chart.hpp"

#include <string_view>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "print/printer_strings.hpp"
#include "print/printout.hpp"

namespace vortan {

namespace {

constexpr int kCarriageReturnTries = 3;

bool UsesRibbon(char mode) {
  return mode == 'F' || mode == 'B' || mode == 'C';
}

// "Mode?" on row 25: the mode letter, or 0 for Esc.
char AskDrawingMode(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 4,
      {{15, "Mode? - "},
       {14, "B"},
       {15, "ack colour, "},
       {14, "F"},
       {15, "ore colour, "},
       {14, "C"},
       {15, "olour, "},
       {14, "M"},
       {15, "ono, "},
       {14, "R"},
       {15, "everse, or "},
       {14, "Esc"}});
  return WaitNextChoice(app, "FBCMR");
}

// The carriage return between the two passes of "C", straight to the port.
void ReturnCarriage(App& app) {
  ProgramState& s = app.state;
  // A failure trapped already keeps its own number.
  if (s.errorCode != 0) return;
  s.errorCode = kPrinterNotReady;
  for (int i = 0; i < kCarriageReturnTries; ++i) {
    try {
      if ((app.machine.PrinterPortChar(13) & kPortTimeout) == 0) {
        s.errorCode = 0;
        return;
      }
    } catch (const MachineError& e) {
      s.errorCode = e.number;
      return;
    }
  }
}

}  // namespace

DrawingPasses DrawingRow(const DesignState& d, const PrintRange& range, char mode, int row) {
  std::string first, second;
  for (int stitch = range.firstStitch; stitch <= range.lastStitch; ++stitch) {
    const bool fore = CellColour(d, stitch, row) == d.foreColour;
    switch (mode) {
      case 'M':
      case 'F':
        first += fore ? kDrawSolid : kDrawBlank;
        break;
      case 'R':
        first += fore ? kDrawBlank : kDrawSolid;
        break;
      case 'B':
        second += fore ? kDrawBlank : ColourPattern(d.backColour);
        break;
      default:
        first += fore ? ColourPattern(d.foreColour) : kDrawBlank;
        second += fore ? kDrawBlank : ColourPattern(d.backColour);
        break;
    }
  }
  DrawingPasses passes;
  if (mode != 'B')
    passes.first = (UsesRibbon(mode) ? ColourSelect(d.foreColour) : "") + BitImageLine(kPrBitImage120, first);
  if (mode == 'B' || mode == 'C')
    passes.second = ColourSelect(d.backColour) + BitImageLine(kPrBitImage120, second);
  return passes;
}

void DrawDesign(App& app, const PrintRange& range, char mode) {
  ProgramState& s = app.state;
  SendText(app, kPrReset + kPrPageSetup + kPrDrawSpacing);
  if (s.errorCode != 0) return;
  BeginPrintingStatus(app);
  int shownRow = kGridSize + 1 - range.firstRow;
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    ShowPrintedRow(app, shownRow);
    const DrawingPasses passes = DrawingRow(s.design, range, mode, row);
    if (mode == 'C') {
      SendText(app, MarginBlanks(s.printer) + passes.first);
      ReturnCarriage(app);
      SendLine(app, MarginBlanks(s.printer) + passes.second);
    } else {
      SendLine(app, MarginBlanks(s.printer) + (mode == 'B' ? passes.second : passes.first));
    }
    if (s.errorCode != 0) return;
    if (RowKeyEndsPrintout(app)) break;
    --shownRow;
  }
  SendText(app, kPrReset);
}

bool PrintDrawing(App& app, bool printBlock) {
  const char mode = AskDrawingMode(app);
  if (mode == 0) return false;
  DrawDesign(app, DrawingRange(app.state.design, printBlock), mode);
  return true;
}

}  // namespace vortan
