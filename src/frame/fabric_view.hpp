#pragma once

#include <algorithm>

#include "core/app.hpp"
#include "frame/knitting_model.hpp"

namespace vortan {

// A 640 x 200 page fills a 4:3 screen: a pixel is 2.4 times as tall as it is wide.
constexpr double kPixelAspect = 2.4;
constexpr int kFabricHeight = 192;  // text rows 1 to 24; row 25 holds the keys

// The knitted area as fabric: the repeat across `needles` and up `rows`,
// each stitch a V (a purl bump from the back) at the gauge's proportions.
struct FabricLook {
  int needles = 0;  // 0: as many as fill the screen
  int rows = 0;     // 0: as many as fill it
  int stitchesPer10cm = 30;
  int rowsPer10cm = 40;
  bool purlSide = false;
  bool floatsShown = false;
};

// The pixel size of one stitch: its width from the needles, its height from
// the gauge's proportions (at least 1).
struct StitchSize {
  int width;
  int height;
};
StitchSize FabricStitch(const FabricLook& look);
int FabricNeedles(const FabricLook& look);
int FabricRows(const FabricLook& look);

// The colour of needle n (0 at the left as seen) in row count (1 at the
// bottom): the repeat tiled across and up; from the back the first stitch is
// at the right.
int FabricStitchColour(const DesignState& d, const KnitRange& range, int needles, int n, int count,
                       bool purlSide);

// Paints one stitch of colour k in a box of the size at (x, y) through
// fill(x1, y1, x2, y2, colour): a V of two legs, or a purl bump.
template <class Fill>
void PaintStitch(int x, int y, const StitchSize& size, int k, bool purlSide, Fill&& fill) {
  // What shows between the legs: black, or dark grey behind black yarn.
  fill(x, y, x + size.width - 1, y + size.height - 1, k == 0 ? 8 : 0);
  if (purlSide) {
    const int quarter = size.width / 4;
    fill(x + quarter, y, x + size.width - 1 - quarter, y + std::max(0, size.height / 2 - 1), k);
    fill(x, y + size.height / 2, x + size.width - 1, y + size.height - 1, k);
    return;
  }
  const int half = std::max(1, size.width / 2);
  for (int row = 0; row < size.height; ++row) {
    // Each leg runs from its outer edge to the middle as the row goes down.
    const int in = size.height == 1 ? 0 : row * (half - 1) / (size.height - 1);
    const int reach = std::min(half - 1, in + std::max(1, half - in - (half - 1 - in) / 2) - 1);
    fill(x + in, y + row, x + reach, y + row, k);
    fill(x + size.width - 1 - reach, y + row, x + size.width - 1 - in, y + row, k);
  }
}

// Draws the fabric and the key line on the active page.
void DrawFabricView(App& app, const KnitRange& range, const FabricLook& look);

}  // namespace vortan
