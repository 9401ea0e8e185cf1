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

Marker Topmarker(DesignState& d) {
  return {d.topMarkerSet, d.topMarkerRow, d.topMarkerStitch, 18, "opmarker"};
}
Marker Endmarker(DesignState& d) {
  return {d.endMarkerSet, d.endMarkerRow, d.endMarkerStitch, 19, "ndmarker"};
}

bool InWindow(const FrameState& f, int stitch, int row) {
  return stitch >= f.frameFirstStitch && stitch <= f.frameLastStitch && row >= f.frameFirstRow &&
         row <= f.frameLastRow;
}

void ToggleMarker(App& app, const Marker& m) {
  ProgramState& s = app.state;
  if (m.set) {
    m.set = false;
    Say(app.console, m.menuRow, 72, {{7, m.word}});
    if (s.otherview.viewMode == 0 && InWindow(s.frame, s.frame.needleStitch, s.frame.needleRow) &&
        InWindow(s.frame, m.stitch, m.row)) {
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
  ToggleMarker(app, Topmarker(app.state.design));
}

void ToggleEndmarker(App& app) {
  ToggleMarker(app, Endmarker(app.state.design));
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
