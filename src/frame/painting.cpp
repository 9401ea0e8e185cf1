#include "frame/painting.hpp"

#include <string>

#include "core/key_reader.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/status_line.hpp"

namespace vortan {

bool PlayAttachedKey(App& app, char paintKey) {
  const ProgramState& s = app.state;
  if (s.autoPlaying != 0) return false;
  const bool left = paintKey == '5';
  if ((left ? s.leftAttached : s.rightAttached) != kTrue) return false;
  const std::string& attached = left ? s.leftAttachKey : s.rightAttachKey;
  if (attached.empty() || attached == std::string(1, paintKey) || s.mousePainted == kTrue) return false;
  PushKey(app, attached);
  return true;
}

void PaintCell(App& app, char paintKey) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.designSaved = 0;
  if (s.mousePainted == 0) {
    s.cellColour = paintKey == '+' ? s.backColour : s.foreColour;
    SetCellColour(s, s.needleStitch, s.needleRow, s.cellColour);
  } else {
    s.cellColour = CellColour(s, s.needleStitch, s.needleRow);
  }
  PlotOverviewCell(app);
  con.FillBox(Px(s.cellX1), Px(s.cellY1), Px(s.cellX2), Px(s.cellY2), s.cellColour);
  DrawNeedle(app);
  DrawMarkers(app);
}

void ToggleHandMode(App& app) {
  ProgramState& s = app.state;
  s.paintOnMove = s.paintOnMove == kTrue ? 0 : kTrue;
  Say(app.console, 25, 57, {{s.paintOnMove == 0 ? 14 : 7, "and-mode"}});
}

void SelectFore(App& app) {
  if (app.state.handUsesBack != 0) ShowCurrentColour(app, -1);
}

void SelectBack(App& app) {
  if (app.state.handUsesBack == 0) ShowCurrentColour(app, -1);
}

void SwitchColour(App& app) {
  ShowCurrentColour(app, -1);
}

void CycleWindowColour(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.windowColour = (s.windowColour + 1) % 16;
  DrawFrameBorder(app);
  Say(con, 25, 32, {{s.windowColour, "\xdb"}});
  con.SetPages(1, 0);
  DrawFrameBorder(app);
  con.SetPages(0, 0);
}

}  // namespace vortan
