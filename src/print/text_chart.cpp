#include "print/text_chart.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/say.hpp"
#include "print/printout.hpp"
#include "prompts/yes_no.hpp"

namespace vortan {

namespace {

constexpr int kRowsPerPage = 50;

// clang-format off
constexpr std::array<std::string_view, 4> kColourKey = {
    "     A = black    E = red        I = dk grey     M = lt red",
    "     B = blue     F = magenta    J = lt blue     N = lt magenta",
    "     C = green    G = brown      K = lt green    O = yellow",
    "     D = cyan     H = lt grey    L = lt cyan     P = white",
};
// clang-format on

const std::string& Letter(const DesignState& d, int colour) {
  return d.colourLetters[static_cast<std::size_t>(colour & 0x0F)];
}

char Small(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void PrintPageHeader(App& app, const PrintRange& range, TextChart kind, int pageNumber) {
  const ProgramState& s = app.state;
  std::string line = MarginBlanks(s.printer) + "Design Name: " + UpperName(s.design) +
                     "  F=" + Letter(s.design, s.design.foreColour) +
                     " B=" + Letter(s.design, s.design.backColour) + "   ";
  if (range.printBlock) {
    int from = range.firstStitch;
    int to = range.lastStitch;
    // The punch card reads right to left; from its second page the heading says so.
    if (kind == TextChart::kPunch && pageNumber > 1) std::swap(from, to);
    line += "Stitches: " + std::to_string(from) + "-" + std::to_string(to) + std::string(6, ' ');
  } else {
    line += "Section: " + std::to_string(range.designSection) + std::string(13, ' ');
  }
  line += "Page: " + std::to_string(pageNumber);
  SendLine(app, line);
  SendLine(app);
  if (kind != TextChart::kColour) return;
  for (std::string_view key : kColourKey) SendLine(app, MarginBlanks(s.printer) + std::string(key));
  SendLine(app);
}

std::string RowCells(const ProgramState& s, const PrintRange& range, TextChart kind, int row) {
  std::string cells;
  if (kind == TextChart::kPunch) {
    for (int stitch = range.lastStitch; stitch >= range.firstStitch; --stitch) {
      cells += CellColour(s.design, stitch, row) == s.design.foreColour ? 'O' : '-';
    }
    return cells;
  }
  for (int stitch = range.firstStitch; stitch <= range.lastStitch; ++stitch) {
    const int colour = CellColour(s.design, stitch, row);
    const char letter = Letter(s.design, colour)[0];
    cells += colour == s.design.foreColour ? letter : Small(letter);
  }
  return cells;
}

// "Print next page?": true on "Y".
bool NextPageWanted(App& app) {
  ClearPromptRow(app.console);
  app.console.MoveTextCursor(25, 6);
  app.console.PrintText("Print next page?");
  return AskYesNo(app, 0) == "Y";
}

}  // namespace

void PrintTextChart(App& app, const PrintRange& range, TextChart kind) {
  ProgramState& s = app.state;
  int pageNumber = 1;
  int pageLines = 0;
  PrintPageHeader(app, range, kind, pageNumber);
  if (s.errorCode != 0) return;
  BeginPrintingStatus(app);
  int shownRow = kGridSize + 1 - range.firstRow;
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    SendText(app, MarginBlanks(s.printer) + RowLabel(shownRow) + "  ");
    if (s.errorCode != 0) return;
    ShowPrintedRow(app, shownRow);
    SendText(app, RowCells(s, range, kind, row));
    if (s.errorCode != 0) return;
    SendLine(app);
    if (s.errorCode != 0) return;
    if (RowKeyEndsPrintout(app)) return;
    --shownRow;
    if (++pageLines < kRowsPerPage || row == range.lastRow) continue;
    // A full page, and more rows to come.
    if (!NextPageWanted(app)) return;
    ++pageNumber;
    pageLines = 0;
    PrintPageHeader(app, range, kind, pageNumber);
    if (s.errorCode == 0) {
      ShowPrintingMessage(app);
      ShowRowLabelWord(app);
    }
  }
}

}  // namespace vortan
