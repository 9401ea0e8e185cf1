#include "program/undo_command.hpp"

#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/scroll.hpp"

namespace vortan {

namespace {

bool InWindow(const FrameState& f, int stitch, int row) {
  return stitch >= f.frameFirstStitch && stitch <= f.frameLastStitch && row >= f.frameFirstRow &&
         row <= f.frameLastRow;
}

// The cells, the markers and their menu words as the history left them;
// the needle goes to the change when the window does not show it.
void ShowChange(App& app, int stitch, int row) {
  ProgramState& s = app.state;
  Say(app.console, 18, 72, {{s.design.topMarkerSet ? 14 : 7, "opmarker"}});
  Say(app.console, 19, 72, {{s.design.endMarkerSet ? 14 : 7, "ndmarker"}});
  app.console.SetTextColour(15);
  DrawOverview(app);
  if (s.otherview.viewMode == 1) {
    ShowOverviewInFrame(app);
    return;
  }
  if (!InWindow(s.frame, stitch, row)) {
    s.frame.needleStitch = stitch;
    s.frame.needleRow = row;
    CentreWindowOnNeedle(app);
  }
  BuildDesignFrame(app, 0);
}

void Step(App& app, bool redo) {
  ProgramState& s = app.state;
  UndoHistory& history = s.design.undoHistory;
  history.Close(s);
  int stitch = 0, row = 0;
  const bool done = redo ? history.Redo(s, stitch, row) : history.Undo(s, stitch, row);
  // What the history put back is not a step of its own.
  history.Open(s);
  if (!done) {
    app.console.Beep();
    return;
  }
  s.design.designSaved = false;
  ShowChange(app, stitch, row);
}

}  // namespace

void NextUndoStep(App& app) {
  app.state.design.undoHistory.Close(app.state);
  app.state.design.undoHistory.Open(app.state);
}

void UndoCommand(App& app) {
  Step(app, false);
}

void RedoCommand(App& app) {
  Step(app, true);
}

}  // namespace vortan
