#include "frame/overview.hpp"

#include "frame/design_frame.hpp"

namespace vortan {

void PlotOverviewCell(App& app) {
  const ProgramState& s = app.state;
  app.console.SetPages(1, 0);
  app.console.DrawLine(OverviewX(s.frame.needleStitch), OverviewY(s.frame.needleRow),
                       OverviewX(s.frame.needleStitch) + 2, OverviewY(s.frame.needleRow), s.frame.cellColour);
  app.console.SetPages(0, 0);
}

void DrawOverview(App& app) {
  Console& con = app.console;
  const ProgramState& s = app.state;
  // One picture of the grid put on page 1 in one go, instead of 97200 single pixels.
  ImageBuffer picture;
  picture.width = kGridSize * 3;
  picture.height = kGridSize;
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * kGridSize);
  std::uint8_t* out = picture.pixels.data();
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch) {
      const auto colour = static_cast<std::uint8_t>(CellColour(s.design, stitch, row));
      *out++ = colour;
      *out++ = colour;
      *out++ = colour;
    }
  }
  const int active = con.ActivePage();
  const int visible = con.VisiblePage();
  con.SetPages(1, visible);
  con.PutImage(OverviewX(1), OverviewY(1), picture, PutMode::Pset);
  con.SetPages(active, visible);
}

void ShowOverviewInFrame(App& app) {
  Console& con = app.console;
  con.SetPages(1, 0);
  SaveFrameArea(app);
  con.SetPages(0, 0);
  FillFrameArea(con, 0);
  RestoreScreenRect(app, 6, 6, 0);
}

}  // namespace vortan
