#include "frame/needle.hpp"

#include "core/key_reader.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/painting.hpp"
#include "frame/status_line.hpp"

namespace vortan {

void MoveNeedle(App& app) {
  ProgramState& s = app.state;
  if (s.paintOnMove == kTrue) {
    const int colour = CurrentColour(s);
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

void FlushKeys(App& app) {
  if (app.state.autoPlaying != 0) return;
  while (!NextKey(app).empty()) {
  }
}

}  // namespace vortan
