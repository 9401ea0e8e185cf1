#pragma once

#include "core/app.hpp"

namespace vortan {

// Frame cell geometry: the pixel box of frame column c, frame row r (1..30).
struct CellBox {
  int x1, y1, x2, y2;
};
CellBox FrameCellBox(const FrameState& f, int frameCol, int frameRow);
// The design frame area of the screen: 30 x 30 cells of 18 x 6 pixels.
constexpr CellBox kFrameArea{6, 6, 545, 185};
// Fills the frame area of the active page with one colour.
void FillFrameArea(Console& con, int colour);
// Copies the frame area of the active page into the frame buffer.
void SaveFrameArea(App& app);
// Rounds a single-precision pixel position as the drawing operations take it.
int Px(float v);

void BuildDesignFrame(App& app, int showProgress);
void DrawFrameBorder(App& app);
void SaveScreenRect(App& app, float x1, float y1, float x2, float y2);
void RestoreScreenRect(App& app, float x, float y, int mode);
void RedrawCell(App& app, int frameCol, int frameRow, int stitch, int row);
// Draws one cell of colour k (outline, then interior) in the given box.
void DrawCell(Console& con, const CellBox& box, int k);
void DrawNeedle(App& app);
void DrawMarkers(App& app);

}  // namespace vortan
