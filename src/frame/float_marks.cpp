#include "frame/float_marks.hpp"

#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/floats.hpp"
#include "frame/needle_sprite.hpp"
#include "frame/overview.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

std::size_t CellIndex(int stitch, int row) {
  return static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1);
}

// A dash inside the cell, clear of the needle's two rings and of the outline.
void MarkFrameCell(App& app, int stitch, int row, bool mark) {
  const FrameState& f = app.state.frame;
  const CellBox b = FrameCellBox(f, stitch - f.frameFirstStitch + 1, row - f.frameFirstRow + 1);
  const int k = CellColour(app.state.design, stitch, row);
  const int third = (b.x2 - b.x1 + 1) / 3;
  app.console.FillBox(b.x1 + third, b.y1 + 2, b.x2 - third, b.y2 - 2, mark ? FloatMarkColour(k) : k);
}

// The middle pixel of the cell's three.
void MarkOtherviewCell(App& app, int stitch, int row, bool mark) {
  const int k = CellColour(app.state.design, stitch, row);
  app.console.PlotPixel(app.console.ActivePage(), OverviewX(stitch) + 1, OverviewY(row),
                        mark ? FloatMarkColour(k) : k);
}

// Draws the due marks and takes off the others of those drawn, in the view on screen.
void DrawMarks(App& app, const std::vector<bool>& due) {
  ProgramState& s = app.state;
  const int mode = s.otherview.viewMode;
  if (mode != 0 && mode != 1) return;
  const std::vector<bool>& drawn = s.floats.markedCells;
  const bool sprite = mode == 1 && s.otherview.needleShown;
  if (sprite) EraseSpriteNeedle(app);
  const FrameState& f = s.frame;
  const int firstRow = mode == 0 ? f.frameFirstRow : 1;
  const int lastRow = mode == 0 ? f.frameLastRow : kGridSize;
  const int firstStitch = mode == 0 ? f.frameFirstStitch : 1;
  const int lastStitch = mode == 0 ? f.frameLastStitch : kGridSize;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int stitch = firstStitch; stitch <= lastStitch; ++stitch) {
      const std::size_t i = CellIndex(stitch, row);
      const bool now = !due.empty() && due[i];
      if (!now && (drawn.empty() || !drawn[i])) continue;
      if (mode == 0) {
        MarkFrameCell(app, stitch, row, now);
      } else {
        MarkOtherviewCell(app, stitch, row, now);
      }
    }
  }
  if (sprite) DrawSpriteNeedle(app);
  if (mode == 0) DrawMarkers(app);
}

void SayFloatNotice(App& app) {
  const ProgramState& s = app.state;
  Console& con = app.console;
  const std::vector<LongFloat> floats = LongFloats(s.design, KnittedRange(s.design), s.floats.maxFloat);
  ClearPromptRow(con);
  if (floats.empty()) {
    Say(con, 25, 2, {{15, "No long floats (limit " + std::to_string(s.floats.maxFloat) + ")"}});
  } else {
    const LongFloat& first = floats.front();
    Say(con, 25, 2,
        {{15, FloatSummary(floats, s.floats.maxFloat)},
         {7, ", the first in row "},
         {14, std::to_string(kGridSize + 1 - first.row)},
         {7, " at stitches "},
         {14, std::to_string(first.firstStitch) + "-" + std::to_string(first.lastStitch)}});
  }
  app.state.floats.floatNotice = true;
}

}  // namespace

void ToggleFloatMarks(App& app) {
  FloatState& fl = app.state.floats;
  fl.floatsShown = !fl.floatsShown;
  if (fl.floatsShown) {
    SayFloatNotice(app);
  } else {
    fl.floatNotice = false;
    RestoreStatusLines(app);
  }
}

void RefreshFloatMarks(App& app) {
  FloatState& fl = app.state.floats;
  if (!fl.floatsShown && fl.markedCells.empty()) return;
  std::vector<bool> due = fl.floatsShown ? LongFloatCells(app.state.design, KnittedRange(app.state.design),
                                                          app.state.floats.maxFloat)
                                         : std::vector<bool>{};
  DrawMarks(app, due);
  fl.markedCells = std::move(due);
}

void TakeOffFloatMarks(App& app) {
  if (app.state.floats.markedCells.empty()) return;
  DrawMarks(app, {});
  app.state.floats.markedCells.clear();
}

void EndFloatNotice(App& app) {
  if (!app.state.floats.floatNotice) return;
  app.state.floats.floatNotice = false;
  RestoreStatusLines(app);
}

}  // namespace vortan
