#include "frame/fabric_view.hpp"

#include <algorithm>
#include <cmath>

#include "core/say.hpp"
#include "frame/floats.hpp"

namespace vortan {

namespace {

// Ten pixels wide, three tall: 30 stitches and 40 rows to 10 cm within a few per cent.
constexpr int kDefaultStitchWidth = 10;

// What shows between the legs of a V: black, or dark grey behind black yarn.
int GapColour(int k) {
  return k == 0 ? 8 : 0;
}

// A V of two legs, from the top corners down to the middle of the bottom.
void DrawV(Console& con, int x, int y, const StitchSize& size, int k) {
  con.FillBox(x, y, x + size.width - 1, y + size.height - 1, GapColour(k));
  const int half = std::max(1, size.width / 2);
  for (int row = 0; row < size.height; ++row) {
    // Each leg runs from its outer edge to the middle as the row goes down.
    const int in = size.height == 1 ? 0 : row * (half - 1) / (size.height - 1);
    const int legWidth = std::max(1, half - in - (half - 1 - in) / 2);
    con.FillBox(x + in, y + row, x + std::min(half - 1, in + legWidth - 1), y + row, k);
    con.FillBox(x + size.width - 1 - std::min(half - 1, in + legWidth - 1), y + row, x + size.width - 1 - in,
                y + row, k);
  }
}

// A purl bump: an arc across the stitch, its ends lower than its top.
void DrawBump(Console& con, int x, int y, const StitchSize& size, int k) {
  con.FillBox(x, y, x + size.width - 1, y + size.height - 1, GapColour(k));
  const int quarter = size.width / 4;
  con.FillBox(x + quarter, y, x + size.width - 1 - quarter, y + std::max(0, size.height / 2 - 1), k);
  con.FillBox(x, y + size.height / 2, x + size.width - 1, y + size.height - 1, k);
}

void DrawKeyLine(Console& con, const FabricLook& look) {
  ClearPromptRow(con);
  Say(con, 25, 2,
      {{14, "\x1b\x1a"},
       {15, " needles " + std::to_string(FabricNeedles(look)) + "  "},
       {14, "\x18\x19"},
       {15, " rows " + std::to_string(FabricRows(look)) + "  "},
       {14, "F"},
       {15, look.purlSide ? " right side  " : " purl side  "},
       {14, "U"},
       {15, look.floatsShown ? " hide floats  " : " long floats  "},
       {14, "Esc"},
       {15, " back"}});
}

}  // namespace

StitchSize FabricStitch(const FabricLook& look) {
  const int width = look.needles > 0 ? std::max(1, kScreenWidth / look.needles) : kDefaultStitchWidth;
  // width / (height x pixel aspect) = rows / stitches to 10 cm.
  const double height = static_cast<double>(width) * look.stitchesPer10cm / (look.rowsPer10cm * kPixelAspect);
  return {width, std::max(1, static_cast<int>(std::lround(height)))};
}

int FabricNeedles(const FabricLook& look) {
  return look.needles > 0 ? look.needles : kScreenWidth / FabricStitch(look).width;
}

int FabricRows(const FabricLook& look) {
  const int fit = kFabricHeight / FabricStitch(look).height;
  return look.rows > 0 ? std::min(look.rows, fit) : fit;
}

void DrawFabricView(App& app, const KnitRange& range, const FabricLook& look) {
  Console& con = app.console;
  const DesignState& d = app.state.design;
  con.FillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  const StitchSize size = FabricStitch(look);
  const int needles = std::min(FabricNeedles(look), kScreenWidth / size.width);
  const int rows = FabricRows(look);
  const std::vector<bool> marked =
      look.floatsShown ? LongFloatCells(d, range, app.state.floats.maxFloat) : std::vector<bool>{};
  for (int count = 1; count <= rows; ++count) {
    const int row = range.RowOf((count - 1) % range.Rows() + 1);
    const int y = kFabricHeight - count * size.height;
    for (int n = 0; n < needles; ++n) {
      // From the back the first stitch is at the right.
      const int offset = (look.purlSide ? needles - 1 - n : n) % range.Width();
      const int stitch = range.firstStitch + offset;
      const int k = CellColour(d, stitch, row);
      const int x = n * size.width;
      if (look.purlSide) {
        DrawBump(con, x, y, size, k);
      } else {
        DrawV(con, x, y, size, k);
      }
      if (!marked.empty() && marked[static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1)]) {
        con.FillBox(x + size.width / 2 - 1, y + (size.height - 1) / 2, x + size.width / 2,
                    y + size.height / 2, FloatMarkColour(k));
      }
    }
  }
  DrawKeyLine(con, look);
}

}  // namespace vortan
