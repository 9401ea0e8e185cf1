#include "frame/mouse.hpp"

#include <algorithm>
#include <cmath>

#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/needle.hpp"
#include "frame/overview.hpp"
#include "frame/painting.hpp"

namespace vortan {

namespace {

// Single precision, a half going to the even neighbour, as the pointer cell is defined.
int PointerCell(int pixel, float cellSize, int cells) {
  const float cell = static_cast<float>(pixel - 6) / cellSize + 1.0F;
  return std::clamp(static_cast<int>(std::nearbyint(cell)), 1, cells);
}

}  // namespace

void PollMouseInFrame(App& app) {
  ProgramState& s = app.state;
  int x = 0;
  int y = 0;
  const int b = MouseRead(app, x, y);
  if (TakeAttachedButtonKey(app, b)) return;
  s.mouse.pointerCellCol = PointerCell(x, 18.0F, s.frame.frameCols);
  s.mouse.pointerCellRow = PointerCell(y, 6.0F, s.frame.frameRows);
  if ((s.mouse.pointerCellCol != s.mouse.mouseCellCol || s.mouse.pointerCellRow != s.mouse.mouseCellRow) &&
      !s.mouse.mouseOff) {
    if (s.mouse.pointerCellCol != s.mouse.mouseCellCol) {
      s.frame.targetFrameCol = s.mouse.mouseCellCol = s.mouse.pointerCellCol;
      s.frame.targetStitch = s.mouse.pointerCellCol + s.frame.frameFirstStitch - 1;
    }
    if (s.mouse.pointerCellRow != s.mouse.mouseCellRow) {
      s.frame.targetFrameRow = s.mouse.mouseCellRow = s.mouse.pointerCellRow;
      s.frame.targetRow = s.mouse.pointerCellRow + s.frame.frameFirstRow - 1;
    }
    MoveNeedle(app);
  }
  if (s.mouse.mouseOff) return;
  if (b == 1 || b == 2) {
    SetCellColour(s.design, s.frame.needleStitch, s.frame.needleRow,
                  b == 1 ? s.design.foreColour : s.design.backColour);
    s.prompt.commandKey = "5";
    s.mouse.mousePainted = true;
  }
}

void ToggleMouse(App& app) {
  ProgramState& s = app.state;
  s.mouse.mouseOff = !s.mouse.mouseOff;
  Say(app.console, 17, 72, {{!s.mouse.mouseOff ? 14 : 7, "ouse"}});
  PutPointerOnNeedle(app);
}

void SetFrameMouseRange(App& app) {
  // The mouse serves the design frame, or Otherview's picture of the design,
  // as far as its range reaches.
  if (app.state.otherview.viewMode == 1) {
    MouseSetRange(app, kFrameArea.x1 + 1, kFrameArea.y1 + 1, kFrameArea.x2, kFrameArea.y2 + 1);
    MouseSetArea(app, kFrameArea.x1, kFrameArea.y1, kFrameArea.x2, kFrameArea.y2 + 1);
  } else {
    MouseSetRange(app, 6, 6, 537, 180);
    MouseSetArea(app, kFrameArea.x1, kFrameArea.y1, kFrameArea.x2, kFrameArea.y2);
  }
}

void PutPointerOnNeedle(App& app) {
  ProgramState& s = app.state;
  if (s.otherview.viewMode == 1) {
    MouseSetPosition(app, OverviewX(s.frame.needleStitch) + 1, OverviewY(s.frame.needleRow) + 1);
    return;
  }
  s.mouse.mouseCellCol = s.frame.needleFrameCol;
  s.mouse.mouseCellRow = s.frame.needleFrameRow;
  MouseSetPosition(app, Px(static_cast<float>(s.frame.needleFrameCol - 1) * 18.0F + 6.0F),
                   Px(static_cast<float>(s.frame.needleFrameRow - 1) * 6.0F + 6.0F));
}

}  // namespace vortan
