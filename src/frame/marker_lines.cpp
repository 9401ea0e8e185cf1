#include "frame/marker_lines.hpp"

#include <utility>
#include <vector>

#include "core/key_reader.hpp"
#include "core/say.hpp"
#include "frame/overview.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

enum class Edge { Top, Bottom, Left, Right };

// One line across the whole design and the pixels it covered.
struct MarkerLine {
  int x1, y1, x2, y2;
  ImageBuffer under;
};

// Horizontal edges span their end cells; the left edge runs on the cells'
// left pixels and the right edge on their right pixels.
MarkerLine LineBetween(Edge edge, int s1, int r1, int s2, int r2) {
  const int x1 = OverviewX(s1) + (edge == Edge::Right ? 2 : 0);
  const int x2 = OverviewX(s2) + (edge == Edge::Left ? 0 : 2);
  return {x1, OverviewY(r1), x2, OverviewY(r2), {}};
}

}  // namespace

void ShowMarkerLines(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ClearPromptRow(con);
  if (!s.design.topMarkerSet && !s.design.endMarkerSet) {
    Say(con, 25, 16, {{15, "No top or end markers set - press "}, {14, "any key"}});
    WaitNextKey(app);
    RestoreStatusLines(app);
    return;
  }
  std::vector<MarkerLine> lines;  // in drawing order
  if (s.design.topMarkerSet && s.design.endMarkerSet) {
    OrderBlockMarkers(s.design);
    const int ts = s.design.topMarkerStitch, tr = s.design.topMarkerRow, es = s.design.endMarkerStitch,
              er = s.design.endMarkerRow;
    lines.push_back(LineBetween(Edge::Top, ts, tr, es, tr));
    lines.push_back(LineBetween(Edge::Left, ts, tr, ts, er));
    lines.push_back(LineBetween(Edge::Bottom, ts, er, es, er));
    lines.push_back(LineBetween(Edge::Right, es, tr, es, er));
  } else if (s.design.topMarkerSet) {
    const int ts = s.design.topMarkerStitch, tr = s.design.topMarkerRow;
    lines.push_back(LineBetween(Edge::Top, ts, tr, kGridSize, tr));
    lines.push_back(LineBetween(Edge::Left, ts, tr, ts, kGridSize));
  } else {
    const int es = s.design.endMarkerStitch, er = s.design.endMarkerRow;
    lines.push_back(LineBetween(Edge::Bottom, 1, er, es, er));
    lines.push_back(LineBetween(Edge::Right, es, 1, es, er));
  }
  // Every line's pixels are saved before any is drawn, so crossings come back right.
  for (MarkerLine& l : lines) con.GetImage(l.x1, l.y1, l.x2, l.y2, l.under);
  for (const MarkerLine& l : lines) con.DrawLine(l.x1, l.y1, l.x2, l.y2, s.design.windowColour);
  Say(con, 25, 24, {{15, "Press "}, {14, "any key "}, {15, "to continue"}});
  WaitNextKey(app);
  for (const MarkerLine& l : lines) con.DrawLine(l.x1, l.y1, l.x2, l.y2, 0);
  for (const MarkerLine& l : lines) con.PutImage(l.x1, l.y1, l.under, PutMode::Or);
  RestoreStatusLines(app);
}

}  // namespace vortan
