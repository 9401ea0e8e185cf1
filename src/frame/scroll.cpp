#include "frame/scroll.hpp"

#include <algorithm>

#include "frame/design_frame.hpp"

namespace vortan {

namespace {

// Moves the frame picture by one cell: the rectangle copied and where it goes.
void ShiftFramePicture(App& app, float x1, float y1, float x2, float y2, float toX, float toY) {
  SaveScreenRect(app, x1, y1, x2, y2);
  FillFrameArea(app.console, 0);
  RestoreScreenRect(app, toX, toY, 0);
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

void ScrollRight(App& app) {
  ProgramState& s = app.state;
  s.targetStitch += 1;
  s.needleFrameCol -= 1;
  s.frameFirstStitch += 1;
  s.frameLastStitch += 1;
  ShiftFramePicture(app, 24, 6, 545, 185, 6, 6);
  DrawFrameColumn(app, s.frameCols, s.frameLastStitch);
}

void ScrollLeft(App& app) {
  ProgramState& s = app.state;
  s.targetStitch -= 1;
  s.needleFrameCol += 1;
  s.frameFirstStitch -= 1;
  s.frameLastStitch -= 1;
  ShiftFramePicture(app, 6, 6, 527, 185, 24, 6);
  DrawFrameColumn(app, 1, s.frameFirstStitch);
}

void ScrollDown(App& app) {
  ProgramState& s = app.state;
  s.targetRow += 1;
  s.needleFrameRow -= 1;
  s.frameFirstRow += 1;
  s.frameLastRow += 1;
  ShiftFramePicture(app, 6, 12, 545, 185, 6, 6);
  DrawFrameRow(app, s.frameRows, s.frameLastRow);
}

void ScrollUp(App& app) {
  ProgramState& s = app.state;
  s.targetRow -= 1;
  s.needleFrameRow += 1;
  s.frameFirstRow -= 1;
  s.frameLastRow -= 1;
  ShiftFramePicture(app, 6, 6, 545, 179, 6, 12);
  DrawFrameRow(app, 1, s.frameFirstRow);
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
