#include "frame/steps.hpp"

#include "frame/frame_axis.hpp"
#include "frame/needle.hpp"
#include "frame/scroll.hpp"

namespace vortan {

namespace {

// The target moves d stitches or rows from the needle, in the grid and in the frame alike.
void TargetStitchBy(ProgramState& s, int d) {
  s.targetFrameCol = s.needleFrameCol + d;
  s.targetStitch = s.needleStitch + d;
}

void TargetRowBy(ProgramState& s, int d) {
  s.targetFrameRow = s.needleFrameRow + d;
  s.targetRow = s.needleRow + d;
}

// To the window's first or last cell along the axis; nothing when already there.
void MoveToWindowEdge(App& app, const FrameAxis& a, bool toLast) {
  ProgramState& s = app.state;
  const int edge = toLast ? s.*a.cells : 1;
  if (toLast ? s.*a.needleFrame >= edge : s.*a.needleFrame <= edge) return;
  s.*a.targetFrame = edge;
  s.*a.target = toLast ? s.*a.last : s.*a.first;
  MoveNeedle(app);
}

void ScrolledMove(App& app, void (*scroll)(App&)) {
  scroll(app);
  MoveNeedle(app);
  FlushKeys(app);
}

}  // namespace

void StepEast(App& app) {
  ProgramState& s = app.state;
  if (s.needleFrameCol < s.frameCols) {
    TargetStitchBy(s, 1);
    MoveNeedle(app);
  } else if (s.needleStitch < kGridSize) {
    ScrolledMove(app, ScrollRight);
  }
}

void StepWest(App& app) {
  ProgramState& s = app.state;
  if (s.needleFrameCol > 1) {
    TargetStitchBy(s, -1);
    MoveNeedle(app);
  } else if (s.needleStitch > 1) {
    ScrolledMove(app, ScrollLeft);
  }
}

void StepNorth(App& app) {
  ProgramState& s = app.state;
  if (s.needleFrameRow > 1) {
    TargetRowBy(s, -1);
    MoveNeedle(app);
  } else if (s.needleRow > 1) {
    ScrolledMove(app, ScrollUp);
  }
}

void StepSouth(App& app) {
  ProgramState& s = app.state;
  if (s.needleFrameRow < s.frameRows) {
    TargetRowBy(s, 1);
    MoveNeedle(app);
  } else if (s.needleRow < kGridSize) {
    ScrolledMove(app, ScrollDown);
  }
}

void StepDiagonal(App& app, int dStitch, int dRow) {
  ProgramState& s = app.state;
  const bool colFree = dStitch < 0 ? s.needleFrameCol > 1 : s.needleFrameCol < s.frameCols;
  const bool rowFree = dRow < 0 ? s.needleFrameRow > 1 : s.needleFrameRow < s.frameRows;
  if (colFree && rowFree) {
    TargetStitchBy(s, dStitch);
    TargetRowBy(s, dRow);
    MoveNeedle(app);
    return;
  }
  const bool canScrollCol = dStitch < 0 ? s.frameFirstStitch > 1 : s.frameLastStitch < kGridSize;
  const bool canScrollRow = dRow < 0 ? s.frameFirstRow > 1 : s.frameLastRow < kGridSize;
  if (!(canScrollCol && canScrollRow)) return;
  if (dStitch < 0) {
    ScrollLeft(app);
  } else {
    ScrollRight(app);
  }
  ScrolledMove(app, dRow < 0 ? ScrollUp : ScrollDown);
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
  const int midCol = s.frameCols / 2 + 1;
  const int midRow = s.frameRows / 2 + 1;
  if (s.needleFrameCol == midCol && s.needleFrameRow == midRow) return;
  s.targetFrameCol = midCol;
  s.targetFrameRow = midRow;
  s.targetStitch = s.frameFirstStitch + midCol - 1;
  s.targetRow = s.frameFirstRow + midRow - 1;
  MoveNeedle(app);
}

void TabRight(App& app, int n) {
  ProgramState& s = app.state;
  if (s.needleFrameCol + n <= s.frameCols) {
    TargetStitchBy(s, n);
    MoveNeedle(app);
  } else {
    MoveToWindowRight(app);
  }
}

void TabLeft(App& app, int n) {
  ProgramState& s = app.state;
  if (s.needleFrameCol > n) {
    TargetStitchBy(s, -n);
    MoveNeedle(app);
  } else {
    MoveToWindowLeft(app);
  }
}

void TabUp(App& app, int n) {
  ProgramState& s = app.state;
  if (s.needleFrameRow > n) {
    TargetRowBy(s, -n);
    MoveNeedle(app);
  } else {
    MoveToWindowTop(app);
  }
}

void TabDown(App& app, int n) {
  ProgramState& s = app.state;
  if (s.needleFrameRow + n <= s.frameRows) {
    TargetRowBy(s, n);
    MoveNeedle(app);
  } else {
    MoveToWindowBottom(app);
  }
}

}  // namespace vortan
