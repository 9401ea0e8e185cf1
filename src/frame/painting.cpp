#include "frame/painting.hpp"

#include <algorithm>
#include <string>

#include "core/key_reader.hpp"
#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/status_line.hpp"

namespace vortan {

bool PlayAttachedKey(App& app, char paintKey) {
  ProgramState& s = app.state;
  if (s.autos.autoPlaying || s.mouse.mousePainted) return false;
  const bool left = paintKey == '5';
  if (!(left ? s.mouse.leftAttached : s.mouse.rightAttached)) return false;
  const std::string& attached = left ? s.mouse.leftAttachKey : s.mouse.rightAttachKey;
  std::vector<std::string>& chain = s.mouse.attachChain;
  if (chain.empty()) chain.emplace_back(1, paintKey);
  // Two attachments that push each other would do so for ever: the key that
  // would push one already pushed does its own work instead.
  if (attached.empty() || std::find(chain.begin(), chain.end(), attached) != chain.end()) return false;
  chain.push_back(attached);
  PushKey(app, attached);
  return true;
}

bool TakeAttachedButtonKey(App& app, int buttons) {
  ProgramState& s = app.state;
  if (s.autos.autoPlaying) return false;
  const bool right = buttons == 2 && s.mouse.rightAttached;
  if (!right && !(buttons == 1 && s.mouse.leftAttached)) return false;
  s.prompt.commandKey = right ? s.mouse.rightAttachKey : s.mouse.leftAttachKey;
  // The button stands for its paint key, as if that key had been typed.
  s.mouse.attachChain = {right ? "+" : "5", s.prompt.commandKey};
  return true;
}

void PaintCell(App& app, char paintKey) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.design.designSaved = false;
  if (!s.mouse.mousePainted) {
    s.frame.cellColour = paintKey == '+' ? s.design.backColour : s.design.foreColour;
    SetCellColour(s.design, s.frame.needleStitch, s.frame.needleRow, s.frame.cellColour);
  } else {
    s.frame.cellColour = CellColour(s.design, s.frame.needleStitch, s.frame.needleRow);
  }
  PlotOverviewCell(app);
  con.FillBox(Px(s.frame.cellX1), Px(s.frame.cellY1), Px(s.frame.cellX2), Px(s.frame.cellY2),
              s.frame.cellColour);
  DrawNeedle(app);
  DrawMarkers(app);
}

void ToggleHandMode(App& app) {
  ProgramState& s = app.state;
  s.design.paintOnMove = !s.design.paintOnMove;
  Say(app.console, 25, 57, {{!s.design.paintOnMove ? 14 : 7, "and-mode"}});
}

void SelectFore(App& app) {
  if (app.state.design.handUsesBack) ShowCurrentColour(app, -1);
}

void SelectBack(App& app) {
  if (!app.state.design.handUsesBack) ShowCurrentColour(app, -1);
}

void SwitchColour(App& app) {
  ShowCurrentColour(app, -1);
}

void CycleWindowColour(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.design.windowColour = (s.design.windowColour + 1) % 16;
  DrawFrameBorder(app);
  Say(con, 25, 32, {{s.design.windowColour, "\xdb"}});
  con.SetPages(1, 0);
  DrawFrameBorder(app);
  con.SetPages(0, 0);
}

}  // namespace vortan
