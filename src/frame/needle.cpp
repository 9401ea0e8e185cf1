#include "frame/needle.hpp"

#include "core/key_reader.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/painting.hpp"
#include "frame/status_line.hpp"

namespace vortan {

void MoveNeedle(App& app) {
  ProgramState& s = app.state;
  if (s.design.paintOnMove) {
    const int colour = CurrentColour(s.design);
    SetCellColour(s.design, s.frame.needleStitch, s.frame.needleRow, colour);
    s.frame.cellColour = colour;
    PlotOverviewCell(app);
    s.design.designSaved = false;
  }
  RedrawCell(app, s.frame.needleFrameCol, s.frame.needleFrameRow, s.frame.needleStitch, s.frame.needleRow);
  if (s.frame.needleRow != s.frame.targetRow) {
    s.frame.needleFrameRow = s.frame.targetFrameRow;
    s.frame.needleRow = s.frame.targetRow;
  }
  if (s.frame.needleStitch != s.frame.targetStitch) {
    s.frame.needleFrameCol = s.frame.targetFrameCol;
    s.frame.needleStitch = s.frame.targetStitch;
  }
  DrawNeedle(app);
  DrawMarkers(app);
  ShowNeedlePosition(app);
}

void FlushKeys(App& app) {
  if (app.state.autos.autoPlaying) return;
  while (!NextKey(app).empty()) {
  }
}

}  // namespace vortan
