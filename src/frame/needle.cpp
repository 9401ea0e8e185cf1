#include "frame/needle.hpp"

#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/status_line.hpp"

namespace vortan {

void MoveNeedle(App& app) {
  ProgramState& s = app.state;
  if (s.paintOnMove == kTrue) {
    const int colour = s.handUsesBack == 0 ? s.foreColour : s.backColour;
    SetCellColour(s, s.needleStitch, s.needleRow, colour);
    s.cellColour = colour;
    PlotOverviewCell(app);
    s.designSaved = 0;
  }
  RedrawCell(app, s.needleFrameCol, s.needleFrameRow, s.needleStitch, s.needleRow);
  if (s.needleRow != s.targetRow) {
    s.needleFrameRow = s.targetFrameRow;
    s.needleRow = s.targetRow;
  }
  if (s.needleStitch != s.targetStitch) {
    s.needleFrameCol = s.targetFrameCol;
    s.needleStitch = s.targetStitch;
  }
  DrawNeedle(app);
  DrawMarkers(app);
  ShowNeedlePosition(app);
}

}  // namespace vortan
