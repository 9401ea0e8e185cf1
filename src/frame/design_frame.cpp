#include "frame/design_frame.hpp"

#include <cmath>
#include <string>

#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "frame/needle.hpp"
#include "frame/status_line.hpp"

namespace vortan {

int Px(float v) {
  return static_cast<int>(std::lrint(v));
}

CellBox FrameCellBox(const FrameState& f, int frameCol, int frameRow) {
  const float x1 = 6.0F + static_cast<float>(frameCol - 1) * f.cellWidth;
  const float y1 = 6.0F + static_cast<float>(frameRow - 1) * f.cellHeight;
  return {Px(x1), Px(y1), Px(x1 + f.cellWidth - 1.0F), Px(y1 + f.cellHeight - 1.0F)};
}

void DrawCell(Console& con, const CellBox& b, int k) {
  con.DrawBox(b.x1, b.y1, b.x2, b.y2, k == 0 ? 8 : 0);
  con.FillBox(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, k);
}

void DrawFrameBorder(App& app) {
  Console& con = app.console;
  const int c = app.state.design.windowColour;
  con.FillBox(4, 5, 547, 5, c);
  con.FillBox(4, 6, 5, 186, c);
  con.FillBox(546, 6, 547, 186, c);
  con.FillBox(4, 186, 547, 186, c);
}

void SaveScreenRect(App& app, float x1, float y1, float x2, float y2) {
  app.console.GetImage(Px(x1), Px(y1), Px(x2), Px(y2), app.state.frame.frameBuffer);
}

void FillFrameArea(Console& con, int colour) {
  con.FillBox(kFrameArea.x1, kFrameArea.y1, kFrameArea.x2, kFrameArea.y2, colour);
}

void SaveFrameArea(App& app) {
  app.console.GetImage(kFrameArea.x1, kFrameArea.y1, kFrameArea.x2, kFrameArea.y2,
                       app.state.frame.frameBuffer);
}

void RestoreScreenRect(App& app, float x, float y, int /*mode*/) {
  app.console.PutImage(Px(x), Px(y), app.state.frame.frameBuffer, PutMode::Or);
}

void RedrawCell(App& app, int frameCol, int frameRow, int stitch, int row) {
  const CellBox b = FrameCellBox(app.state.frame, frameCol, frameRow);
  const bool inside =
      b.x1 >= kFrameArea.x1 && b.y1 >= kFrameArea.y1 && b.x2 <= kFrameArea.x2 && b.y2 <= kFrameArea.y2;
  if (!inside) return;
  DrawCell(app.console, b, CellColour(app.state.design, stitch, row));
}

namespace {
// The needle's cell, which painting fills next.
void KeepNeedleCell(FrameState& f, const CellBox& b) {
  f.cellX1 = static_cast<float>(b.x1);
  f.cellY1 = static_cast<float>(b.y1);
  f.cellX2 = static_cast<float>(b.x2);
  f.cellY2 = static_cast<float>(b.y2);
}
}  // namespace

void DrawNeedle(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  const int k = CellColour(s.design, s.frame.needleStitch, s.frame.needleRow);
  const bool light = k == 7 || k > 8;
  const CellBox b = FrameCellBox(s.frame, s.frame.needleFrameCol, s.frame.needleFrameRow);
  KeepNeedleCell(s.frame, b);
  con.DrawBox(b.x1, b.y1, b.x2, b.y2, light ? 15 : 0);
  con.DrawBox(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, light ? 0 : 15);
  if (!s.mouse.mousePainted && !s.mouse.mouseOff && s.mouse.mousePresent) {
    MouseSetPosition(app, Px(static_cast<float>(s.frame.needleFrameCol - 1) * 18.0F + 6.0F),
                     Px(static_cast<float>(s.frame.needleFrameRow - 1) * 6.0F + 6.0F));
    s.mouse.mouseCellCol = s.frame.needleFrameCol;
    s.mouse.mouseCellRow = s.frame.needleFrameRow;
  }
}

namespace {
void DrawMarker(App& app, bool set, int row, int stitch, bool top) {
  const ProgramState& s = app.state;
  if (!set) return;
  if (row < s.frame.frameFirstRow || row > s.frame.frameLastRow) return;
  if (stitch < s.frame.frameFirstStitch || stitch > s.frame.frameLastStitch) return;
  const CellBox b =
      FrameCellBox(s.frame, stitch - s.frame.frameFirstStitch + 1, row - s.frame.frameFirstRow + 1);
  if (top) {
    app.console.DrawLine(b.x2, b.y1, b.x1, b.y2, s.design.windowColour);
  } else {
    app.console.DrawLine(b.x1, b.y1, b.x2, b.y2, s.design.windowColour);
  }
}
}  // namespace

void DrawMarkers(App& app) {
  const ProgramState& s = app.state;
  DrawMarker(app, s.design.topMarkerSet, s.design.topMarkerRow, s.design.topMarkerStitch, true);
  DrawMarker(app, s.design.endMarkerSet, s.design.endMarkerRow, s.design.endMarkerStitch, false);
}

void BuildDesignFrame(App& app, int showProgress) {
  ProgramState& s = app.state;
  Console& con = app.console;
  if (showProgress == 1) {
    con.MoveTextCursor(25, 2);
    con.PrintText(std::string(78, ' '));
    con.MoveTextCursor(25, 17);
    con.PrintText("Building design frame - please wait ...");
  }
  con.FillBox(0, 6, 1, 186, 0);
  con.FillBox(550, 6, 551, 186, 0);
  DrawFrameBorder(app);
  FillFrameArea(con, 0);
  if (showProgress == 1) ShowRowCounter(con);
  for (int fr = 1; fr <= s.frame.frameRows; ++fr) {
    const int row = s.frame.frameFirstRow + fr - 1;
    if (showProgress == 1) ShowCounterRow(con, 181 - row);
    for (int fc = 1; fc <= s.frame.frameCols; ++fc) {
      DrawCell(con, FrameCellBox(s.frame, fc, fr),
               CellColour(s.design, s.frame.frameFirstStitch + fc - 1, row));
    }
  }
  con.SetTextColour(15);
  const CellBox b = FrameCellBox(s.frame, s.frame.needleFrameCol, s.frame.needleFrameRow);
  KeepNeedleCell(s.frame, b);
  const bool handOff = s.design.paintOnMove;
  s.design.paintOnMove = false;
  MoveNeedle(app);
  s.design.paintOnMove = handOff;
  if (showProgress == 1) {
    DrawStatusLine(app);
    ShowColourSwatches(app);
  }
}

}  // namespace vortan
