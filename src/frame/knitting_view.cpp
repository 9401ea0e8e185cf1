#include "frame/knitting_view.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/names.hpp"
#include "core/say.hpp"
#include "frame/floats.hpp"

namespace vortan {

namespace {

// The chart keeps a text column free at each side for the carriage's mark.
constexpr int kChartLeft = 16;
constexpr int kChartSpan = 608;
constexpr int kMaxCell = 24;
constexpr int kBigScale = 4;
constexpr int kHeaderColumn = 16;
constexpr int kTickRow = 15;

// The chart's cells left to right on the screen. The face is the one
// transform: the knit side shows the bed's positions mirrored, so cells,
// needle ruler and carriage mark all turn together.
struct Chart {
  int x0;
  int cell;
  int width;
  bool knitSide;
  int X(int slot) const { return x0 + slot * cell; }
  int Centre(int slot) const { return X(slot) + cell / 2; }
  // The screen slot of a bed position, and back (the mirror is its own inverse).
  int Slot(int position) const { return knitSide ? width - 1 - position : position; }
  // The left edge of the boundary after bed position position - 1.
  int Boundary(int position) const { return X(knitSide ? width - position : position); }
  // The knitter's right end of the bed, on the screen.
  bool RightOnRight() const { return !knitSide; }
};

Chart ChartFor(int width, bool knitSide) {
  const int cell = std::clamp(kChartSpan / width, 1, kMaxCell);
  // On a text column boundary, so the needle labels sit evenly under the cells.
  return {kChartLeft + (kChartSpan - width * cell) / 2 / 8 * 8, cell, width, knitSide};
}

int RowTop(int textRow) {
  return (textRow - 1) * 8;
}

// A cell as the frame draws one, less its side lines when it is too narrow
// for them; a knitted row is dimmed by every other pixel left black.
void DrawChartCell(Console& con, int x1, int y1, int x2, int y2, int k, bool dimmed) {
  const int outline = k == 0 ? 8 : 0;
  if (x2 - x1 >= 3) {
    con.DrawBox(x1, y1, x2, y2, outline);
    ++x1;
    --x2;
  } else {
    con.FillBox(x1, y1, x2, y2, outline);
  }
  con.FillBox(x1, y1 + 1, x2, y2 - 1, k);
  if (!dimmed) return;
  for (int y = y1 + 1; y <= y2 - 1; ++y) {
    for (int x = x1 + (y + x1) % 2; x <= x2; x += 2) con.PlotPixel(con.ActivePage(), x, y, 0);
  }
}

// A row by the rows knitted over every repeat: the rows ahead go on into
// the next repeat.
void DrawChartRow(App& app, const KnitRange& range, const Chart& chart, int knitted, int textRow) {
  if (knitted < 1) return;
  const int row = range.RowOf((knitted - 1) % range.Rows() + 1);
  const int y = RowTop(textRow);
  for (int p = 0; p < range.Width(); ++p) {
    const int slot = chart.Slot(p);
    DrawChartCell(app.console, chart.X(slot), y, chart.X(slot + 1) - 1, y + 7,
                  CellColour(app.state.design, StitchAtPosition(range, p), row), textRow > kKnitCurrentRow);
  }
}

// Digits of the 8 x 8 font, each pixel a square of kBigScale.
void DrawBigNumber(Console& con, int x, int y, int number) {
  for (char digit : std::to_string(number)) {
    const auto& glyph = con.Font().rows[static_cast<unsigned char>(digit)];
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        if ((glyph[static_cast<std::size_t>(gy)] & (0x80 >> gx)) == 0) continue;
        con.FillBox(x + gx * kBigScale, y + gy * kBigScale, x + gx * kBigScale + kBigScale - 1,
                    y + gy * kBigScale + kBigScale - 1, 15);
      }
    }
    x += 8 * kBigScale;
  }
}

std::string_view FromText(KnitRange::From from) {
  switch (from) {
    case KnitRange::From::kBlock:
      return "the marked block";
    case KnitRange::From::kDrawn:
      return "the drawn stitches";
    case KnitRange::From::kWhole:
      break;
  }
  return "the whole design";
}

void DrawHeader(App& app, const KnitRange& range, const KnitPlace& place) {
  Console& con = app.console;
  const ProgramState& s = app.state;
  const int first = FirstNeedle(place, range.Width());
  const std::string name = TrimBlanks(s.design.designName);
  const std::string count = "row " + std::to_string(place.count) + " of " + std::to_string(range.Rows()) +
                            (place.repeat > 1 ? ", repeat " + std::to_string(place.repeat) : "");
  const std::string stitches = "stitches " + std::to_string(range.firstStitch) + " to " +
                               std::to_string(range.lastStitch) + ", rows " +
                               std::to_string(kGridSize + 1 - range.lastRow) + " to " +
                               std::to_string(kGridSize + 1 - range.firstRow);
  const std::string needles = "needles " + NeedleName(first) + " to " +
                              NeedleName(NeedleAt(first, range.Width() - 1)) +
                              (place.firstNeedle == 0 ? " (centred)" : " (set)");
  DrawBigNumber(con, 8, 0, kGridSize + 1 - range.RowOf(place.count));
  Say(con, 1, kHeaderColumn, {{15, name}, {7, " - "}, {7, FromText(range.from)}});
  Say(con, 2, kHeaderColumn, {{14, count}});
  Say(con, 3, kHeaderColumn, {{7, stitches}});
  Say(con, 4, kHeaderColumn,
      {{7, needles}, {7, ", first row from the "}, {7, place.firstFromRight ? "right" : "left"}});
  Say(con, 5, kHeaderColumn, {{10, FaceText(place)}});
}

void DrawNeedles(App& app, const KnitRange& range, const Chart& chart, int firstNeedle) {
  Console& con = app.console;
  const int top = RowTop(kTickRow);
  // A ruler of every needle where the cells are wide enough to tell them apart.
  if (chart.cell >= 4) {
    for (int i = 0; i < range.Width(); ++i) con.PlotPixel(con.ActivePage(), chart.Centre(i), top, 8);
  }
  for (const NeedleLabel& label : NeedleLabels(range, firstNeedle, chart.knitSide)) {
    const int x = chart.Centre(chart.Slot(label.offset));
    con.DrawLine(x, top, x, top + 3, 7);
    Say(con, kKnitNeedleRow, label.column, {{7, label.text}});
  }
  // The centre of the bed, between L1 and R1.
  for (int i = 1; i < range.Width(); ++i) {
    if (NeedleAt(firstNeedle, i) == 1 && NeedleAt(firstNeedle, i - 1) == -1)
      con.DrawLine(chart.Boundary(i), top, chart.Boundary(i), top + 6, 14);
  }
}

// The longest float of the current row when it is long: "float 9 at L3 to R6".
std::string LongestFloatText(App& app, const KnitRange& range, const KnitPlace& place) {
  const std::vector<LongFloat> floats =
      LongFloatsOfRow(app.state.design, range, range.RowOf(place.count), app.state.floats.maxFloat);
  if (floats.empty()) return "";
  const auto longest =
      std::max_element(floats.begin(), floats.end(),
                       [](const LongFloat& a, const LongFloat& b) { return a.length < b.length; });
  // Along the bed as the knitter faces it the design's stitches run right to
  // left: the float's last stitch is its left end.
  const int first = FirstNeedle(place, range.Width());
  const auto needleOf = [&](int stitch) { return NeedleName(NeedleAt(first, range.lastStitch - stitch)); };
  return "float " + std::to_string(longest->length) + " at " + needleOf(longest->lastStitch) + " to " +
         needleOf(longest->firstStitch) +
         (longest->firstStitch > longest->lastStitch ? " round the repeat" : "");
}

void DrawRuns(App& app, const KnitRange& range, const KnitPlace& place) {
  Console& con = app.console;
  const bool fromRight = RowFromRight(place, place.Knitted(range.Rows()));
  Say(con, kKnitRunsHeading, 2, {{14, fromRight ? "From the right:" : "From the left:"}});
  Say(con, kKnitRunsHeading, 24, {{12, LongestFloatText(app, range, place)}});
  const auto runs = RowRuns(app.state.design, range, range.RowOf(place.count), fromRight);
  const auto lines = RunLines(app.state.design, runs, kKnitRunsWidth, kKnitRunsLines);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    con.MoveTextCursor(kKnitFirstRunsRow + static_cast<int>(l), 2);
    for (const RunPiece& p : lines[l]) {
      const std::size_t digits = p.text.find_first_not_of("0123456789");
      con.SetTextColour(15);
      con.PrintText(std::string_view(p.text).substr(0, digits));
      con.SetTextColour(p.colour == 0 ? 7 : p.colour);
      if (digits != std::string::npos) con.PrintText(std::string_view(p.text).substr(digits));
      con.SetTextColour(7);
      con.PrintText(p.separator);
    }
  }
  con.SetTextColour(15);
}

}  // namespace

namespace {

// Puts a label under the offset'th needle unless it would touch another:
// a blank column between two labels.
bool PlaceLabel(const Chart& chart, int offset, int needle, std::vector<bool>& taken,
                std::vector<NeedleLabel>& labels) {
  const std::string text = NeedleName(needle);
  const int len = static_cast<int>(text.size());
  const int column = std::clamp((chart.Centre(chart.Slot(offset)) - len * 4) / 8 + 1, 1, kTextCols - len + 1);
  for (int c = column - 1; c <= column + len; ++c) {
    if (taken[static_cast<std::size_t>(c)]) return false;
  }
  for (int c = column; c < column + len; ++c) taken[static_cast<std::size_t>(c)] = true;
  labels.push_back({offset, needle, column, text});
  return true;
}

}  // namespace

std::vector<NeedleLabel> NeedleLabels(const KnitRange& range, int firstNeedle, bool knitSide) {
  const Chart chart = ChartFor(range.Width(), knitSide);
  const int last = range.Width() - 1;
  for (int step : {1, 2, 5, 10, 20, 50}) {
    std::vector<bool> taken(kTextCols + 2, false);
    std::vector<NeedleLabel> labels;
    bool fits = true;
    for (int i = 0; i <= last && fits; ++i) {
      const int needle = NeedleAt(firstNeedle, i);
      if (std::abs(needle) % step == 0) fits = PlaceLabel(chart, i, needle, taken, labels);
    }
    if (!fits) continue;
    // The two ends where there is room for them.
    for (int i : {0, last}) {
      const bool labelled =
          std::any_of(labels.begin(), labels.end(), [i](const NeedleLabel& l) { return l.offset == i; });
      if (!labelled) PlaceLabel(chart, i, NeedleAt(firstNeedle, i), taken, labels);
    }
    std::sort(labels.begin(), labels.end(),
              [](const NeedleLabel& a, const NeedleLabel& b) { return a.column < b.column; });
    return labels;
  }
  return {};
}

void DrawKnittingKeyLine(Console& con) {
  ClearPromptRow(con);
  Say(con, 25, 2,
      {{14, "Space"},
       {15, "/"},
       {14, "Bksp"},
       {15, " row  "},
       {14, "PgUp"},
       {15, "/"},
       {14, "PgDn"},
       {15, " ten  "},
       {14, "Home"},
       {15, " first  "},
       {14, "C"},
       {15, "arriage  "},
       {14, "N"},
       {15, "eedle  "},
       {14, "F"},
       {15, "ace  "},
       {14, "Esc"},
       {15, " back"}});
}

void DrawKnittingView(App& app, const KnitRange& range, const KnitPlace& place) {
  Console& con = app.console;
  con.FillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  DrawHeader(app, range, place);
  const Chart chart = ChartFor(range.Width(), place.knitSide);
  const int knitted = place.Knitted(range.Rows());
  for (int ahead = kKnitRowsAhead; ahead >= -kKnitRowsKnitted; --ahead)
    DrawChartRow(app, range, chart, knitted + ahead, kKnitCurrentRow - ahead);
  const int y = RowTop(kKnitCurrentRow);
  con.DrawBox(chart.x0 - 1, y - 1, chart.X(range.Width()), y + 8, 15);
  // The carriage's mark on the side this row starts from, pointing the way
  // it goes: the knitter's right is the screen's left on the knit side.
  const bool onRight = RowFromRight(place, knitted) == chart.RightOnRight();
  Say(con, kKnitCurrentRow, onRight ? kTextCols : 1, {{14, onRight ? "\x11" : "\x10"}});
  DrawNeedles(app, range, chart, FirstNeedle(place, range.Width()));
  DrawRuns(app, range, place);
  DrawKnittingKeyLine(con);
}

std::string KnittingTitle(const KnitRange& range, const KnitPlace& place) {
  return " - row " + std::to_string(place.count) + " of " + std::to_string(range.Rows()) +
         (place.repeat > 1 ? ", repeat " + std::to_string(place.repeat) : "");
}

std::string_view FaceText(const KnitPlace& place) {
  return place.knitSide ? "knit side as drawn" : "purl side facing you";
}

}  // namespace vortan
