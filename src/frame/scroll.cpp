#include "frame/scroll.hpp"

#include <algorithm>

#include "frame/design_frame.hpp"

namespace vortan {

namespace {

// Moves the frame picture by one cell: the rectangle copied and where it goes.
void ShiftFramePicture(App& app, int x1, int y1, int x2, int y2, int toX, int toY) {
  SaveScreenRect(app, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2));
  FillFrameArea(app.console, 0);
  RestoreScreenRect(app, static_cast<float>(toX), static_cast<float>(toY), 0);
}

void DrawFrameColumn(App& app, int frameCol, int stitch) {
  const ProgramState& s = app.state;
  for (int fr = 1; fr <= s.frame.frameRows; ++fr) {
    DrawCell(app.console, FrameCellBox(s.frame, frameCol, fr),
             CellColour(s.design, stitch, s.frame.frameFirstRow + fr - 1));
  }
}

void DrawFrameRow(App& app, int frameRow, int row) {
  const ProgramState& s = app.state;
  for (int fc = 1; fc <= s.frame.frameCols; ++fc) {
    DrawCell(app.console, FrameCellBox(s.frame, fc, frameRow),
             CellColour(s.design, s.frame.frameFirstStitch + fc - 1, row));
  }
}

}  // namespace

void ScrollWindow(App& app, const FrameAxis& a, int d) {
  ProgramState& s = app.state;
  s.frame.*a.target += d;
  s.frame.*a.needleFrame -= d;
  s.frame.*a.first += d;
  s.frame.*a.last += d;
  const CellBox& f = kFrameArea;
  if (d > 0) {
    ShiftFramePicture(app, f.x1 + a.dx, f.y1 + a.dy, f.x2, f.y2, f.x1, f.y1);
  } else {
    ShiftFramePicture(app, f.x1, f.y1, f.x2 - a.dx, f.y2 - a.dy, f.x1 + a.dx, f.y1 + a.dy);
  }
  const int frameLine = d > 0 ? s.frame.*a.cells : 1;
  const int gridLine = d > 0 ? s.frame.*a.last : s.frame.*a.first;
  if (a.dx != 0) {
    DrawFrameColumn(app, frameLine, gridLine);
  } else {
    DrawFrameRow(app, frameLine, gridLine);
  }
}

void ScrollRight(App& app) {
  ScrollWindow(app, kStitchAxis, 1);
}

void ScrollLeft(App& app) {
  ScrollWindow(app, kStitchAxis, -1);
}

void ScrollDown(App& app) {
  ScrollWindow(app, kRowAxis, 1);
}

void ScrollUp(App& app) {
  ScrollWindow(app, kRowAxis, -1);
}

void PlaceNeedle(FrameState& f, int stitch, int row) {
  const int lastFirst = kGridSize - kFrameCells + 1;
  f.needleStitch = stitch;
  f.needleRow = row;
  f.frameFirstStitch = std::clamp(stitch - 15, 1, lastFirst);
  f.frameFirstRow = std::clamp(row - 15, 1, lastFirst);
  f.frameLastStitch = f.frameFirstStitch + kFrameCells - 1;
  f.frameLastRow = f.frameFirstRow + kFrameCells - 1;
  f.needleFrameCol = f.needleStitch - f.frameFirstStitch + 1;
  f.needleFrameRow = f.needleRow - f.frameFirstRow + 1;
  f.targetStitch = f.needleStitch;
  f.targetRow = f.needleRow;
  f.targetFrameCol = f.needleFrameCol;
  f.targetFrameRow = f.needleFrameRow;
}

void CentreWindowOnNeedle(App& app) {
  PlaceNeedle(app.state.frame, app.state.frame.needleStitch, app.state.frame.needleRow);
}

}  // namespace vortan
