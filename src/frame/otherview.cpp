#include "frame/otherview.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/keys.hpp"
#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/float_marks.hpp"
#include "frame/mouse.hpp"
#include "frame/needle_sprite.hpp"
#include "frame/overview.hpp"
#include "frame/painting.hpp"
#include "frame/scroll.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

constexpr int kOtherviewTab = 15;
constexpr int kMidDesign = 91;

int Clamped(int v) {
  return std::clamp(v, 1, kGridSize);
}

// Where a key sends the needle: (stitch, row), or nothing for a step off the design.
struct Target {
  bool move;
  int stitch;
  int row;
};

Target StepTarget(const FrameState& f, int dStitch, int dRow) {
  const int stitch = f.needleStitch + dStitch;
  const int row = f.needleRow + dRow;
  const bool inside = stitch >= 1 && stitch <= kGridSize && row >= 1 && row <= kGridSize;
  return {inside, stitch, row};
}

Target ClampedTarget(const FrameState& f, int dStitch, int dRow) {
  return {true, Clamped(f.needleStitch + dStitch), Clamped(f.needleRow + dRow)};
}

struct OtherviewMove {
  std::string_view key;
  Target (*target)(const ProgramState&);
};

// clang-format off
const std::array kOtherviewMoves = {
    OtherviewMove{"8",       [](const ProgramState& s) { return StepTarget(s.frame, 0, -1); }},
    OtherviewMove{"^",       [](const ProgramState& s) { return StepTarget(s.frame, 0, -1); }},
    OtherviewMove{"2",       [](const ProgramState& s) { return StepTarget(s.frame, 0, 1); }},
    OtherviewMove{"V",       [](const ProgramState& s) { return StepTarget(s.frame, 0, 1); }},
    OtherviewMove{"6",       [](const ProgramState& s) { return StepTarget(s.frame, 1, 0); }},
    OtherviewMove{">",       [](const ProgramState& s) { return StepTarget(s.frame, 1, 0); }},
    OtherviewMove{"4",       [](const ProgramState& s) { return StepTarget(s.frame, -1, 0); }},
    OtherviewMove{"<",       [](const ProgramState& s) { return StepTarget(s.frame, -1, 0); }},
    OtherviewMove{"7",       [](const ProgramState& s) { return StepTarget(s.frame, -1, -1); }},
    OtherviewMove{"1",       [](const ProgramState& s) { return StepTarget(s.frame, -1, 1); }},
    OtherviewMove{"9",       [](const ProgramState& s) { return StepTarget(s.frame, 1, -1); }},
    OtherviewMove{"3",       [](const ProgramState& s) { return StepTarget(s.frame, 1, 1); }},
    OtherviewMove{"\x11",    [](const ProgramState& s) { return Target{true, 1, s.frame.needleRow}; }},
    OtherviewMove{kHomeKey,  [](const ProgramState& s) { return Target{true, 1, s.frame.needleRow}; }},
    OtherviewMove{"\x10",    [](const ProgramState& s) { return Target{true, kGridSize, s.frame.needleRow}; }},
    OtherviewMove{kEndKey,   [](const ProgramState& s) { return Target{true, kGridSize, s.frame.needleRow}; }},
    OtherviewMove{"\x1e",    [](const ProgramState& s) { return Target{true, s.frame.needleStitch, 1}; }},
    OtherviewMove{kPgUpKey,  [](const ProgramState& s) { return Target{true, s.frame.needleStitch, 1}; }},
    OtherviewMove{"\x1f",    [](const ProgramState& s) { return Target{true, s.frame.needleStitch, kGridSize}; }},
    OtherviewMove{kPgDnKey,  [](const ProgramState& s) { return Target{true, s.frame.needleStitch, kGridSize}; }},
    OtherviewMove{".",       [](const ProgramState&) { return Target{true, kMidDesign, kMidDesign}; }},
    OtherviewMove{kLeftKey,  [](const ProgramState& s) { return ClampedTarget(s.frame, -kOtherviewTab, 0); }},
    OtherviewMove{kRightKey, [](const ProgramState& s) { return ClampedTarget(s.frame, kOtherviewTab, 0); }},
    OtherviewMove{kUpKey,    [](const ProgramState& s) { return ClampedTarget(s.frame, 0, -kOtherviewTab); }},
    OtherviewMove{kDownKey,  [](const ProgramState& s) { return ClampedTarget(s.frame, 0, kOtherviewTab); }},
    // The tab moves of a playing auto; without one they do nothing.
    OtherviewMove{"\t",      [](const ProgramState& s) { return ClampedTarget(s.frame, s.autos.tabStep, 0); }},
    OtherviewMove{"\b",      [](const ProgramState& s) { return ClampedTarget(s.frame, -s.autos.tabStep, 0); }},
    OtherviewMove{"\x19",    [](const ProgramState& s) { return ClampedTarget(s.frame, 0, s.autos.tabStep); }},
    OtherviewMove{"\x18",    [](const ProgramState& s) { return ClampedTarget(s.frame, 0, -s.autos.tabStep); }},
};
// clang-format on

bool IsAutoTabKey(const std::string& key) {
  return key == "\t" || key == "\b" || key == "\x19" || key == "\x18";
}

void MoveSprite(App& app, int stitch, int row) {
  EraseSpriteNeedle(app);
  app.state.frame.needleStitch = stitch;
  app.state.frame.needleRow = row;
  DrawSpriteNeedle(app);
  ShowNeedlePosition(app);
}

void PaintInOtherview(App& app, char paintKey) {
  ProgramState& s = app.state;
  if (PlayAttachedKey(app, paintKey)) return;
  s.frame.cellColour = paintKey == '+' ? s.design.backColour : s.design.foreColour;
  SetCellColour(s.design, s.frame.needleStitch, s.frame.needleRow, s.frame.cellColour);
  PlotOtherviewCell(app);
}

}  // namespace

void PlotOtherviewCell(App& app) {
  ProgramState& s = app.state;
  s.design.designSaved = false;
  const int x = OverviewX(s.frame.needleStitch);
  const int y = OverviewY(s.frame.needleRow);
  app.console.DrawLine(x, y, x + 2, y, s.frame.cellColour);
}

void OtherviewMoveTo(App& app, int stitch, int row) {
  ProgramState& s = app.state;
  if (s.design.paintOnMove) {
    s.frame.cellColour = CurrentColour(s.design);
    SetCellColour(s.design, s.frame.needleStitch, s.frame.needleRow, s.frame.cellColour);
    PlotOtherviewCell(app);
  }
  MoveSprite(app, stitch, row);
  if (s.mouse.mousePresent && !s.mouse.mouseOff) PutPointerOnNeedle(app);
}

bool OtherviewKey(App& app, const std::string& key) {
  ProgramState& s = app.state;
  if (key == "5" || key == "+") {
    PaintInOtherview(app, key[0]);
    return true;
  }
  if (key == "O") {
    LeaveOtherview(app);
    return true;
  }
  for (const OtherviewMove& m : kOtherviewMoves) {
    if (m.key != key) continue;
    if (IsAutoTabKey(key) && !s.autos.autoPlaying) return true;
    const Target t = m.target(s);
    if (t.move) OtherviewMoveTo(app, t.stitch, t.row);
    return true;
  }
  return false;
}

void RunFromOtherview(App& app, CommandFn command) {
  EraseSpriteNeedle(app);
  command(app);
  DrawSpriteNeedle(app);
}

void EnterOtherview(App& app) {
  ProgramState& s = app.state;
  Say(app.console, 20, 71, {{15, "        "}});
  ShowOverviewInFrame(app);
  s.otherview.viewMode = 1;
  s.otherview.needleShown = false;
  DrawSpriteNeedle(app);
  if (s.mouse.mousePresent) {
    SetFrameMouseRange(app);
    PutPointerOnNeedle(app);
  }
}

void LeaveOtherview(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  Say(con, 20, 71, {{15, "\x11\xd9"}, {7, " peek"}});
  // The picture goes back to the whole-design page without the marks.
  TakeOffFloatMarks(app);
  s.otherview.viewMode = 0;
  EraseSpriteNeedle(app);
  SaveFrameArea(app);
  con.SetPages(1, 0);
  FillFrameArea(con, 0);
  RestoreScreenRect(app, 6, 6, 0);
  CentreWindowOnNeedle(app);
  con.SetPages(0, 0);
  BuildDesignFrame(app, 1);
  if (s.mouse.mousePresent) {
    SetFrameMouseRange(app);
    if (!s.mouse.mouseOff) PutPointerOnNeedle(app);
  }
}

void PollMouseInOtherview(App& app) {
  ProgramState& s = app.state;
  int x = 0;
  int y = 0;
  const int b = MouseRead(app, x, y);
  if (TakeAttachedButtonKey(app, b)) {
    PutPointerOnNeedle(app);
    return;
  }
  const int stitch = Clamped((x - 7) / 3 + 1);
  const int row = Clamped(y - 6);
  if ((stitch == s.frame.needleStitch && row == s.frame.needleRow && b == 0) || s.mouse.mouseOff) return;
  if (s.design.paintOnMove || b == 1 || b == 2) {
    const bool fore = b == 1 || (s.design.paintOnMove && !s.design.handUsesBack);
    s.frame.cellColour = fore ? s.design.foreColour : s.design.backColour;
    SetCellColour(s.design, s.frame.needleStitch, s.frame.needleRow, s.frame.cellColour);
    PlotOtherviewCell(app);
  }
  MoveSprite(app, stitch, row);
}

}  // namespace vortan
