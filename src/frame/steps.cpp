#include "frame/steps.hpp"

#include "frame/frame_axis.hpp"
#include "frame/needle.hpp"
#include "frame/scroll.hpp"

namespace vortan {

namespace {

// The target moves d stitches or rows from the needle, in the grid and in the frame alike.
void TargetBy(FrameState& f, const FrameAxis& a, int d) {
  f.*a.targetFrame = f.*a.needleFrame + d;
  f.*a.target = f.*a.needle + d;
}

bool InWindow(const FrameState& f, const FrameAxis& a, int frameCell) {
  return frameCell >= 1 && frameCell <= f.*a.cells;
}

// To the window's first or last cell along the axis; nothing when already there.
void MoveToWindowEdge(App& app, const FrameAxis& a, bool toLast) {
  ProgramState& s = app.state;
  const int edge = toLast ? s.frame.*a.cells : 1;
  if (toLast ? s.frame.*a.needleFrame >= edge : s.frame.*a.needleFrame <= edge) return;
  s.frame.*a.targetFrame = edge;
  s.frame.*a.target = toLast ? s.frame.*a.last : s.frame.*a.first;
  MoveNeedle(app);
}

void ScrolledMove(App& app, const FrameAxis& a, int d) {
  ScrollWindow(app, a, d);
  MoveNeedle(app);
  FlushKeys(app);
}

// One cell along the axis, scrolling at the window's edge as far as the grid goes.
void StepAlong(App& app, const FrameAxis& a, int d) {
  ProgramState& s = app.state;
  if (InWindow(s.frame, a, s.frame.*a.needleFrame + d)) {
    TargetBy(s.frame, a, d);
    MoveNeedle(app);
  } else if (d > 0 ? s.frame.*a.needle < kGridSize : s.frame.*a.needle > 1) {
    ScrolledMove(app, a, d);
  }
}

// d cells along the axis inside the window, else to its edge.
void TabAlong(App& app, const FrameAxis& a, int d) {
  ProgramState& s = app.state;
  if (InWindow(s.frame, a, s.frame.*a.needleFrame + d)) {
    TargetBy(s.frame, a, d);
    MoveNeedle(app);
  } else {
    MoveToWindowEdge(app, a, d > 0);
  }
}

}  // namespace

void StepEast(App& app) {
  StepAlong(app, kStitchAxis, 1);
}

void StepWest(App& app) {
  StepAlong(app, kStitchAxis, -1);
}

void StepNorth(App& app) {
  StepAlong(app, kRowAxis, -1);
}

void StepSouth(App& app) {
  StepAlong(app, kRowAxis, 1);
}

void StepDiagonal(App& app, int dStitch, int dRow) {
  ProgramState& s = app.state;
  if (InWindow(s.frame, kStitchAxis, s.frame.needleFrameCol + dStitch) &&
      InWindow(s.frame, kRowAxis, s.frame.needleFrameRow + dRow)) {
    TargetBy(s.frame, kStitchAxis, dStitch);
    TargetBy(s.frame, kRowAxis, dRow);
    MoveNeedle(app);
    return;
  }
  const bool canScrollCol = dStitch < 0 ? s.frame.frameFirstStitch > 1 : s.frame.frameLastStitch < kGridSize;
  const bool canScrollRow = dRow < 0 ? s.frame.frameFirstRow > 1 : s.frame.frameLastRow < kGridSize;
  if (!(canScrollCol && canScrollRow)) return;
  ScrollWindow(app, kStitchAxis, dStitch);
  ScrolledMove(app, kRowAxis, dRow);
}

void MoveToWindowTop(App& app) {
  MoveToWindowEdge(app, kRowAxis, false);
}

void MoveToWindowBottom(App& app) {
  MoveToWindowEdge(app, kRowAxis, true);
}

void MoveToWindowLeft(App& app) {
  MoveToWindowEdge(app, kStitchAxis, false);
}

void MoveToWindowRight(App& app) {
  MoveToWindowEdge(app, kStitchAxis, true);
}

void MoveToMidFrame(App& app) {
  ProgramState& s = app.state;
  const int midCol = s.frame.frameCols / 2 + 1;
  const int midRow = s.frame.frameRows / 2 + 1;
  if (s.frame.needleFrameCol == midCol && s.frame.needleFrameRow == midRow) return;
  s.frame.targetFrameCol = midCol;
  s.frame.targetFrameRow = midRow;
  s.frame.targetStitch = s.frame.frameFirstStitch + midCol - 1;
  s.frame.targetRow = s.frame.frameFirstRow + midRow - 1;
  MoveNeedle(app);
}

void TabRight(App& app, int n) {
  TabAlong(app, kStitchAxis, n);
}

void TabLeft(App& app, int n) {
  TabAlong(app, kStitchAxis, -n);
}

void TabUp(App& app, int n) {
  TabAlong(app, kRowAxis, -n);
}

void TabDown(App& app, int n) {
  TabAlong(app, kRowAxis, n);
}

}  // namespace vortan
