#include "frame/progress_view.hpp"

#include "core/key_reader.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"

namespace vortan {

void ShowProgressView(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.viewMode = -1;
  con.SetPages(1, 1);
  s.boxX1 = static_cast<float>(OverviewX(s.frameFirstStitch));
  s.boxX2 = static_cast<float>(OverviewX(s.frameLastStitch) + 2);
  s.boxY1 = static_cast<float>(OverviewY(s.frameFirstRow));
  s.boxY2 = static_cast<float>(OverviewY(s.frameLastRow));
  SaveScreenRect(app, s.boxX1, s.boxY1, s.boxX2, s.boxY2);
  con.DrawBox(Px(s.boxX1), Px(s.boxY1), Px(s.boxX2), Px(s.boxY2), s.windowColour);
  WaitNextKey(app);
  con.SetPages(1, 0);
  con.FillBox(Px(s.boxX1), Px(s.boxY1), Px(s.boxX2), Px(s.boxY2), 0);
  RestoreScreenRect(app, s.boxX1, s.boxY1, 0);
  con.SetPages(0, 0);
  s.viewMode = 0;
}

}  // namespace vortan
