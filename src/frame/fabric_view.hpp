#pragma once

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

// Draws the fabric and the key line on the active page.
void DrawFabricView(App& app, const KnitRange& range, const FabricLook& look);

}  // namespace vortan
