#include "frame/progress_view.hpp"

#include "core/key_reader.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"

namespace vortan {

void ShowProgressView(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.otherview.viewMode = -1;
  con.SetPages(1, 1);
  const float boxX1 = static_cast<float>(OverviewX(s.frame.frameFirstStitch));
  const float boxX2 = static_cast<float>(OverviewX(s.frame.frameLastStitch) + 2);
  const float boxY1 = static_cast<float>(OverviewY(s.frame.frameFirstRow));
  const float boxY2 = static_cast<float>(OverviewY(s.frame.frameLastRow));
  SaveScreenRect(app, boxX1, boxY1, boxX2, boxY2);
  con.DrawBox(Px(boxX1), Px(boxY1), Px(boxX2), Px(boxY2), s.design.windowColour);
  WaitNextKey(app);
  con.SetPages(1, 0);
  con.FillBox(Px(boxX1), Px(boxY1), Px(boxX2), Px(boxY2), 0);
  RestoreScreenRect(app, boxX1, boxY1, 0);
  con.SetPages(0, 0);
  s.otherview.viewMode = 0;
}

}  // namespace vortan
