#include "frame/markers.hpp"

#include <utility>

#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/marker_lines.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

struct Marker {
  int& set;
  int& row;
  int& stitch;
  int menuRow;
  const char* word;
};

Marker Topmarker(ProgramState& s) {
  return {s.topMarkerSet, s.topMarkerRow, s.topMarkerStitch, 18, "opmarker"};
}
Marker Endmarker(ProgramState& s) {
  return {s.endMarkerSet, s.endMarkerRow, s.endMarkerStitch, 19, "ndmarker"};
}

bool InWindow(const ProgramState& s, int stitch, int row) {
  return stitch >= s.frameFirstStitch && stitch <= s.frameLastStitch && row >= s.frameFirstRow &&
         row <= s.frameLastRow;
}

void ToggleMarker(App& app, const Marker& m) {
  ProgramState& s = app.state;
  if (m.set == kTrue) {
    m.set = 0;
    Say(app.console, m.menuRow, 72, {{7, m.word}});
    if (s.viewMode == 0 && InWindow(s, s.needleStitch, s.needleRow) && InWindow(s, m.stitch, m.row)) {
      EraseMarkerCell(app, m.stitch, m.row);
    }
    return;
  }
  m.set = kTrue;
  Say(app.console, m.menuRow, 72, {{14, m.word}});
  m.row = s.needleRow;
  m.stitch = s.needleStitch;
  if (s.viewMode != 0) {
    ShowMarkerLines(app);
  } else {
    DrawMarkers(app);
  }
}

}  // namespace

void ToggleTopmarker(App& app) {
  ToggleMarker(app, Topmarker(app.state));
}

void ToggleEndmarker(App& app) {
  ToggleMarker(app, Endmarker(app.state));
}

void EraseMarkerCell(App& app, int stitch, int row) {
  const ProgramState& s = app.state;
  RedrawCell(app, stitch - s.frameFirstStitch + 1, row - s.frameFirstRow + 1, stitch, row);
  if (s.needleStitch == stitch && s.needleRow == row) DrawNeedle(app);
  DrawMarkers(app);
}

bool UseMarkedBlock(App& app) {
  ProgramState& s = app.state;
  if (s.topMarkerSet != kTrue || s.endMarkerSet != kTrue) return false;
  Say(app.console, 18, 71, {{s.growthColour, "Topmarker"}});
  Say(app.console, 19, 71, {{s.growthColour, "Endmarker"}});
  OrderBlockMarkers(s);
  return true;
}

void ReleaseMarkedBlock(App& app) {
  Say(app.console, 18, 71, {{15, "T"}, {14, "opmarker"}});
  Say(app.console, 19, 71, {{15, "E"}, {14, "ndmarker"}});
}

void ResetEditingState(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.endMarkerSet = kTrue;
  s.topMarkerSet = kTrue;
  ToggleEndmarker(app);
  ToggleTopmarker(app);
  s.handUsesBack = 0;
  if (s.paintOnMove == kTrue) {
    s.paintOnMove = 0;
    Say(con, 25, 57, {{14, "and-mode"}});
  }
  Say(con, 25, 37, {{14, "ore:"}});
  Say(con, 25, 47, {{7, "ack:"}});
  ShowColourSwatches(app);
}

}  // namespace vortan
