#include "frame/markers.hpp"

#include <utility>

#include "core/say.hpp"
#include "frame/design_frame.hpp"
#include "frame/marker_lines.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

struct Marker {
  bool& set;
  int& row;
  int& stitch;
  int menuRow;
  const char* word;
};

Marker Topmarker(ProgramState& s) {
  return {s.design.topMarkerSet, s.design.topMarkerRow, s.design.topMarkerStitch, 18, "opmarker"};
}
Marker Endmarker(ProgramState& s) {
  return {s.design.endMarkerSet, s.design.endMarkerRow, s.design.endMarkerStitch, 19, "ndmarker"};
}

bool InWindow(const ProgramState& s, int stitch, int row) {
  return stitch >= s.frame.frameFirstStitch && stitch <= s.frame.frameLastStitch &&
         row >= s.frame.frameFirstRow && row <= s.frame.frameLastRow;
}

void ToggleMarker(App& app, const Marker& m) {
  ProgramState& s = app.state;
  if (m.set) {
    m.set = false;
    Say(app.console, m.menuRow, 72, {{7, m.word}});
    if (s.otherview.viewMode == 0 && InWindow(s, s.frame.needleStitch, s.frame.needleRow) &&
        InWindow(s, m.stitch, m.row)) {
      EraseMarkerCell(app, m.stitch, m.row);
    }
    return;
  }
  m.set = true;
  Say(app.console, m.menuRow, 72, {{14, m.word}});
  m.row = s.frame.needleRow;
  m.stitch = s.frame.needleStitch;
  if (s.otherview.viewMode != 0) {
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
  RedrawCell(app, stitch - s.frame.frameFirstStitch + 1, row - s.frame.frameFirstRow + 1, stitch, row);
  if (s.frame.needleStitch == stitch && s.frame.needleRow == row) DrawNeedle(app);
  DrawMarkers(app);
}

bool UseMarkedBlock(App& app) {
  ProgramState& s = app.state;
  if (!s.design.topMarkerSet || !s.design.endMarkerSet) return false;
  Say(app.console, 18, 71, {{s.design.growthColour, "Topmarker"}});
  Say(app.console, 19, 71, {{s.design.growthColour, "Endmarker"}});
  OrderBlockMarkers(s.design);
  return true;
}

void ReleaseMarkedBlock(App& app) {
  Say(app.console, 18, 71, {{15, "T"}, {14, "opmarker"}});
  Say(app.console, 19, 71, {{15, "E"}, {14, "ndmarker"}});
}

void ResetEditingState(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.design.endMarkerSet = true;
  s.design.topMarkerSet = true;
  ToggleEndmarker(app);
  ToggleTopmarker(app);
  s.design.handUsesBack = false;
  if (s.design.paintOnMove) {
    s.design.paintOnMove = false;
    Say(con, 25, 57, {{14, "and-mode"}});
  }
  Say(con, 25, 37, {{14, "ore:"}});
  Say(con, 25, 47, {{7, "ack:"}});
  ShowColourSwatches(app);
}

}  // namespace vortan
