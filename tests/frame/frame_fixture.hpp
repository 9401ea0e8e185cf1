#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/scroll.hpp"
#include "support/expectations.hpp"
#include "support/pictures.hpp"
#include "support/session.hpp"

namespace vortan::testing {

inline Picture FrameArea(const Console& con, int page = 0) {
  return TakePicture(con, page, kFrameArea.x1, kFrameArea.y1, kFrameArea.x2, kFrameArea.y2);
}

// A grid where every neighbour differs, so a picture shifted by one cell shows.
inline void FillPattern(ProgramState& s) {
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch)
      SetCellColour(s.design, stitch, row, (stitch * 3 + row * 5) % 16);
  }
}

// Puts the window and the needle where a case wants them and rebuilds both pages.
inline void PlaceWindow(Session& s, int firstStitch, int firstRow, int frameCol, int frameRow) {
  ProgramState& st = s.state();
  st.frame.frameFirstStitch = firstStitch;
  st.frame.frameLastStitch = firstStitch + 29;
  st.frame.frameFirstRow = firstRow;
  st.frame.frameLastRow = firstRow + 29;
  st.frame.needleFrameCol = st.frame.targetFrameCol = frameCol;
  st.frame.needleFrameRow = st.frame.targetFrameRow = frameRow;
  st.frame.needleStitch = st.frame.targetStitch = firstStitch + frameCol - 1;
  st.frame.needleRow = st.frame.targetRow = firstRow + frameRow - 1;
  DrawOverview(s.app());
  BuildDesignFrame(s.app(), 0);
}

// What a full rebuild draws in the frame area for the present state; the
// screen is left as it was.
inline Picture RebuiltFrame(Session& s) {
  Console& con = s.console();
  ImageBuffer saved;
  con.GetImage(0, 0, 639, 199, saved);
  BuildDesignFrame(s.app(), 0);
  Picture rebuilt = FrameArea(con);
  con.PutImage(0, 0, saved, PutMode::Pset);
  return rebuilt;
}

// A pixel inside frame cell (c, r) that neither the needle nor a marker diagonal touches.
inline int CellInside(Session& s, int frameCol, int frameRow) {
  const CellBox b = FrameCellBox(s.state().frame, frameCol, frameRow);
  return s.console().Pixel(0, b.x1 + 2, b.y1 + 2);
}

// The colour of a cell on the whole-design picture of a page, -1 when its three pixels differ.
inline int OverviewCell(const Console& con, int page, int stitch, int row) {
  const int x = OverviewX(stitch);
  const int y = OverviewY(row);
  const int c = con.Pixel(page, x, y);
  return con.Pixel(page, x + 1, y) == c && con.Pixel(page, x + 2, y) == c ? c : -1;
}

// The top left pixel of frame cell (c, r), where the program puts the pointer.
inline int CellX(int c) {
  return (c - 1) * 18 + 6;
}
inline int CellY(int r) {
  return (r - 1) * 6 + 6;
}

// The middle of text cell (row, column), where a click on the options menu lands.
inline int TextX(int column) {
  return (column - 1) * 8 + 4;
}
inline int TextY(int row) {
  return (row - 1) * 8 + 4;
}

// The pointer comes over text cell (row, column) and a button goes down there.
inline void ClickText(Session& s, int row, int column) {
  s.host().QueueMouse({0, TextX(column), TextY(row)});
  s.host().QueueMouse({1, TextX(column), TextY(row)});
}

inline Session::Options WithMouse() {
  Session::Options o;
  o.mouse = true;
  return o;
}

// Auto 1 holds `text`; typing F1 plays it.
inline void DefineAuto1(Session& s, const std::string& text) {
  s.state().autos.autoTexts[1] = text;
  s.state().autos.autoDefined[1] = true;
}

}  // namespace vortan::testing

namespace vortan::testing {

// Puts the needle on (stitch, row) with the window around it, then enters Otherview mode.
inline void EnterOtherviewAt(Session& s, int stitch, int row) {
  PlaceNeedle(s.state().frame, stitch, row);
  DrawOverview(s.app());
  BuildDesignFrame(s.app(), 0);
  s.type("O");
  s.run();
}

// The needle sprite as the user sees it over `clean` (page 0 without the
// sprite): where the mask is set the picture shows through, elsewhere the
// white bar with its black edge. At row 180 the sprite's last rows lie on
// text row 25, where the needle's numbers are printed after it.
inline void ExpectSpriteAt(Session& s, int stitch, int row, const Picture& clean) {
  static const char* const kMask[8] = {
      "................", "................", "..............##", "............####",
      "..............##", "................", "......##........", "....######......",
  };
  static const char* const kImage[8] = {
      "................", ".##############.", ".############...", ".##########.....",
      ".############...", ".#####..#######.", ".###......#####.", "................",
  };
  const int x0 = OverviewX(stitch) + 3;
  const int y0 = OverviewY(row) + 1;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 16; ++c) {
      const int x = x0 + c;
      const int y = y0 + r;
      const bool numberField = y >= 192 && ((x >= 56 && x < 112) || (x >= 136 && x < 192));
      if (numberField) continue;
      const int under = clean.at(x, y);
      const int want = kMask[r][c] == '#' ? under : (kImage[r][c] == '#' ? 15 : 0);
      ASSERT_EQ(s.console().Pixel(0, x, y), want) << "sprite pixel " << c << "," << r;
    }
  }
}

}  // namespace vortan::testing
