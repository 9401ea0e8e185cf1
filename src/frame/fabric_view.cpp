#include "frame/fabric_view.hpp"

#include <algorithm>
#include <cmath>

#include "core/say.hpp"
#include "frame/floats.hpp"

namespace vortan {

namespace {

// Ten pixels wide, three tall: 30 stitches and 40 rows to 10 cm within a few per cent.
constexpr int kDefaultStitchWidth = 10;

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

int FabricStitchColour(const DesignState& d, const KnitRange& range, int needles, int n, int count,
                       bool purlSide) {
  const int row = range.RowOf((count - 1) % range.Rows() + 1);
  const int offset = (purlSide ? needles - 1 - n : n) % range.Width();
  return CellColour(d, range.firstStitch + offset, row);
}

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
  const auto fill = [&con](int x1, int y1, int x2, int y2, int colour) {
    con.FillBox(x1, y1, x2, y2, colour);
  };
  for (int count = 1; count <= rows; ++count) {
    const int row = range.RowOf((count - 1) % range.Rows() + 1);
    const int y = kFabricHeight - count * size.height;
    for (int n = 0; n < needles; ++n) {
      const int stitch = range.firstStitch + (look.purlSide ? needles - 1 - n : n) % range.Width();
      const int k = CellColour(d, stitch, row);
      const int x = n * size.width;
      PaintStitch(x, y, size, k, look.purlSide, fill);
      if (!marked.empty() && marked[static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1)]) {
        con.FillBox(x + size.width / 2 - 1, y + (size.height - 1) / 2, x + size.width / 2,
                    y + size.height / 2, FloatMarkColour(k));
      }
    }
  }
  DrawKeyLine(con, look);
}

}  // namespace vortan
