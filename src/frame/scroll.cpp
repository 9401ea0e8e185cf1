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
  for (int fr = 1; fr <= s.frameRows; ++fr) {
    DrawCell(app.console, FrameCellBox(s, frameCol, fr), CellColour(s, stitch, s.frameFirstRow + fr - 1));
  }
}

void DrawFrameRow(App& app, int frameRow, int row) {
  const ProgramState& s = app.state;
  for (int fc = 1; fc <= s.frameCols; ++fc) {
    DrawCell(app.console, FrameCellBox(s, fc, frameRow), CellColour(s, s.frameFirstStitch + fc - 1, row));
  }
}

}  // namespace

void ScrollWindow(App& app, const FrameAxis& a, int d) {
  ProgramState& s = app.state;
  s.*a.target += d;
  s.*a.needleFrame -= d;
  s.*a.first += d;
  s.*a.last += d;
  const CellBox& f = kFrameArea;
  if (d > 0) {
    ShiftFramePicture(app, f.x1 + a.dx, f.y1 + a.dy, f.x2, f.y2, f.x1, f.y1);
  } else {
    ShiftFramePicture(app, f.x1, f.y1, f.x2 - a.dx, f.y2 - a.dy, f.x1 + a.dx, f.y1 + a.dy);
  }
  const int frameLine = d > 0 ? s.*a.cells : 1;
  const int gridLine = d > 0 ? s.*a.last : s.*a.first;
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

void PlaceNeedle(ProgramState& s, int stitch, int row) {
  const int lastFirst = kGridSize - kFrameCells + 1;
  s.needleStitch = stitch;
  s.needleRow = row;
  s.frameFirstStitch = std::clamp(stitch - 15, 1, lastFirst);
  s.frameFirstRow = std::clamp(row - 15, 1, lastFirst);
  s.frameLastStitch = s.frameFirstStitch + kFrameCells - 1;
  s.frameLastRow = s.frameFirstRow + kFrameCells - 1;
  s.needleFrameCol = s.needleStitch - s.frameFirstStitch + 1;
  s.needleFrameRow = s.needleRow - s.frameFirstRow + 1;
  s.targetStitch = s.needleStitch;
  s.targetRow = s.needleRow;
  s.targetFrameCol = s.needleFrameCol;
  s.targetFrameRow = s.needleFrameRow;
}

void CentreWindowOnNeedle(App& app) {
  PlaceNeedle(app.state, app.state.needleStitch, app.state.needleRow);
}

}  // namespace vortan
