#include "frame/mouse.hpp"

#include <algorithm>
#include <cmath>

#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/needle.hpp"
#include "frame/overview.hpp"

namespace vortan {

namespace {

// Single precision, a half going to the even neighbour, as the pointer cell is defined.
int PointerCell(int pixel, float cellSize, int cells) {
  const float cell = static_cast<float>(pixel - 6) / cellSize + 1.0F;
  return std::clamp(static_cast<int>(std::nearbyint(cell)), 1, cells);
}

// A button with an attached key gives that key instead of painting.
bool TakeAttachedKey(App& app, int buttons) {
  ProgramState& s = app.state;
  if (s.autoPlaying != 0) return false;
  if (buttons == 2 && s.rightAttached == kTrue) {
    s.commandKey = s.rightAttachKey;
    return true;
  }
  if (buttons == 1 && s.leftAttached == kTrue) {
    s.commandKey = s.leftAttachKey;
    return true;
  }
  return false;
}

}  // namespace

void PollMouseInFrame(App& app) {
  ProgramState& s = app.state;
  int x = 0;
  int y = 0;
  const int b = MouseRead(app, x, y);
  if (TakeAttachedKey(app, b)) return;
  s.pointerCellCol = PointerCell(x, 18.0F, s.frameCols);
  s.pointerCellRow = PointerCell(y, 6.0F, s.frameRows);
  if ((s.pointerCellCol != s.mouseCellCol || s.pointerCellRow != s.mouseCellRow) && s.mouseOff == 0) {
    if (s.pointerCellCol != s.mouseCellCol) {
      s.targetFrameCol = s.mouseCellCol = s.pointerCellCol;
      s.targetStitch = s.pointerCellCol + s.frameFirstStitch - 1;
    }
    if (s.pointerCellRow != s.mouseCellRow) {
      s.targetFrameRow = s.mouseCellRow = s.pointerCellRow;
      s.targetRow = s.pointerCellRow + s.frameFirstRow - 1;
    }
    MoveNeedle(app);
  }
  if (s.mouseOff == kTrue) return;
  if (b == 1 || b == 2) {
    SetCellColour(s, s.needleStitch, s.needleRow, b == 1 ? s.foreColour : s.backColour);
    s.commandKey = "5";
    s.mousePainted = kTrue;
  }
}

void ToggleMouse(App& app) {
  ProgramState& s = app.state;
  s.mouseOff = s.mouseOff == 0 ? kTrue : 0;
  Say(app.console, 17, 72, {{s.mouseOff == 0 ? 14 : 7, "ouse"}});
  PutPointerOnNeedle(app);
}

void SetFrameMouseRange(App& app) {
  // The mouse serves the design frame, or Otherview's picture of the design,
  // as far as its range reaches.
  if (app.state.viewMode == 1) {
    MouseSetRange(app, kFrameArea.x1 + 1, kFrameArea.y1 + 1, kFrameArea.x2, kFrameArea.y2 + 1);
    MouseSetArea(app, kFrameArea.x1, kFrameArea.y1, kFrameArea.x2, kFrameArea.y2 + 1);
  } else {
    MouseSetRange(app, 6, 6, 537, 180);
    MouseSetArea(app, kFrameArea.x1, kFrameArea.y1, kFrameArea.x2, kFrameArea.y2);
  }
}

void PutPointerOnNeedle(App& app) {
  ProgramState& s = app.state;
  if (s.viewMode == 1) {
    MouseSetPosition(app, OverviewX(s.needleStitch) + 1, OverviewY(s.needleRow) + 1);
    return;
  }
  s.mouseCellCol = s.needleFrameCol;
  s.mouseCellRow = s.needleFrameRow;
  MouseSetPosition(app, Px(static_cast<float>(s.needleFrameCol - 1) * 18.0F + 6.0F),
                   Px(static_cast<float>(s.needleFrameRow - 1) * 6.0F + 6.0F));
}

}  // namespace vortan
