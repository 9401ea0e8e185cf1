#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "files/design_format.hpp"
#include "frame/frame_fixture.hpp"
#include "program/undo_command.hpp"

namespace vortan {
namespace {

using testing::CellX;
using testing::CellY;
using testing::Session;

const std::string kUndo = "\\x1A";
const std::string kRedo = "\\x19";

// A patterned design on both pages and a history that starts here.
void Prepare(Session& s) {
  s.start();
  testing::FillPattern(s.state());
  testing::PlaceWindow(s, 1, 151, 16, 16);
  s.state().design.undoHistory = UndoHistory();
  s.state().design.undoHistory.Open(s.state());
}

// The frame and the whole-design page show the grid as it stands.
void ExpectScreenShowsTheGrid(Session& s, const std::string& what) {
  EXPECT_EQ(testing::FrameArea(s.console()), testing::RebuiltFrame(s)) << what;
  for (int row = 1; row <= kGridSize; row += 7) {
    for (int stitch = 1; stitch <= kGridSize; stitch += 5)
      ASSERT_EQ(testing::OverviewCell(s.console(), 1, stitch, row), CellColour(s.state().design, stitch, row))
          << what << " " << stitch << "," << row;
  }
}

TEST(Undo, EachStepIsTakenBackAndPutBackWhole) {
  struct Case {
    const char* what;
    std::string setup;  // keys that change no cell
    std::function<void(Session&)> action;
  };
  auto keys = [](std::string k) { return [k](Session& s) { s.type(k).run(); }; };
  const Case cases[] = {
      {"paint key", "", keys("5")},
      {"paint key with the back colour", "666", keys("+")},
      {"mouse stroke", "",
       [](Session& s) {
         for (int c = 18; c <= 22; ++c) s.host().QueueMouse({1, CellX(c), CellY(10)});
         s.host().QueueMouse({0, CellX(22), CellY(10)});
         s.run();
       }},
      {"block delete", "T3333E", keys("DY")},
      {"block insert", "T3333E8888", keys("IY")},
      {"repeat of 6 with painting on", "0", keys("R6\\R6\\R")},
      {"whole auto run", "",
       [](Session& s) {
         s.state().autos.autoDefined[1] = true;
         s.state().autos.autoTexts[1] = "5 6 5 6 + 2 5";
         s.type("\\k3B").run();
       }},
      {"new", "", keys("NY")},
      {"swap colours from the extras menu", "", keys("XSY")},
      {"colour menu arrow with hand mode off", "0", keys("C\\x09\\R")},
      {"load", "",
       [](Session& s) {
         ProgramState other;
         other.design.designGrid.assign(kGridCells, '\x0D');
         s.folder().write("ROSE.KD", DesignHeaderBytes(other, 180, 180, 1, 1) + other.design.designGrid);
         s.type("LD\\BROSE\\R").run();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session::Options options;
    options.mouse = true;
    Session s(options);
    Prepare(s);
    s.type(c.setup).run();
    const std::string before = s.state().design.designGrid;
    c.action(s);
    const std::string after = s.state().design.designGrid;
    ASSERT_NE(before, after);
    s.type(kUndo).run();
    EXPECT_EQ(s.state().design.designGrid, before);
    ExpectScreenShowsTheGrid(s, "undone");
    s.type(kRedo).run();
    EXPECT_EQ(s.state().design.designGrid, after);
    ExpectScreenShowsTheGrid(s, "redone");
    EXPECT_FALSE(s.state().design.designSaved);
    const int beeps = s.host().Beeps();
    s.type(kRedo).run();
    EXPECT_EQ(s.host().Beeps(), beeps + 1) << "nothing more to redo";
    s.type(kUndo + kUndo).run();
    EXPECT_EQ(s.state().design.designGrid, before) << "one step only";
    EXPECT_EQ(s.host().Beeps(), beeps + 2) << "nothing more to undo";
  }
}

TEST(Undo, MarkersMovedByAStepComeBackAndTheNeedleGoesToTheChange) {
  Session s;
  Prepare(s);
  // Insert puts the corners in order: the Endmarker above-left of the Topmarker.
  s.type("T777E").run();
  const int topRow = s.state().design.topMarkerRow, endRow = s.state().design.endMarkerRow;
  s.type("333IY").run();
  ASSERT_LT(s.state().design.topMarkerRow, topRow) << "Insert ordered the corners";
  s.type(kUndo).run();
  EXPECT_EQ(s.state().design.topMarkerRow, topRow);
  EXPECT_EQ(s.state().design.endMarkerRow, endRow);

  // A change the window shows, if only in part, leaves the needle and the window.
  const int stitch = s.state().frame.needleStitch, row = s.state().frame.needleRow;
  s.type("NN").run();
  ASSERT_EQ(CellColour(s.state().design, 1, 1), s.state().design.backColour);
  s.type(kUndo).run();
  EXPECT_EQ(s.state().frame.needleStitch, stitch);
  EXPECT_EQ(s.state().frame.needleRow, row);
  EXPECT_EQ(s.state().frame.frameFirstRow, 151);

  // A change outside the window brings the needle there.
  SetCellColour(s.state().design, 170, 5, 9);
  NextUndoStep(s.app());
  s.type(kUndo).run();
  EXPECT_EQ(s.state().frame.needleStitch, 170);
  EXPECT_EQ(s.state().frame.needleRow, 5);
  EXPECT_LE(s.state().frame.frameFirstStitch, 170);
  EXPECT_LE(s.state().frame.frameFirstRow, 5);
  ExpectScreenShowsTheGrid(s, "window moved");
}

TEST(Undo, AnAutoEndsItsStepAndTheKeyTypedAfterItIsTheUsers) {
  // No mouse: nothing but the auto's end can close its step. Keys typed at a
  // person's pace reach the pass that finds the auto ended.
  Session s;
  Prepare(s);
  s.host().SetPaced(true);
  s.state().autos.autoDefined[1] = true;
  s.state().autos.autoTexts[1] = "5 6 5";
  const std::string before = s.state().design.designGrid;
  s.type("\\k3B" + kUndo).run();
  EXPECT_TRUE(s.state().design.designGrid == before) << "Ctrl+Z typed as the auto ends undoes it";
  s.type(kRedo + "+").run();
  const std::string afterPaint = s.state().design.designGrid;
  s.type(kUndo).run();
  EXPECT_TRUE(s.state().design.designGrid != afterPaint && s.state().design.designGrid != before)
      << "the paint key after the auto is a step of its own";
  s.type(kUndo).run();
  EXPECT_TRUE(s.state().design.designGrid == before);
}

TEST(Undo, MarkersSetAfterAStepThatLeftThemAloneStay) {
  Session s;
  Prepare(s);
  s.type("5T33E").run();
  const int topRow = s.state().design.topMarkerRow, endRow = s.state().design.endMarkerRow;
  s.type(kUndo).run();
  EXPECT_TRUE(s.state().design.topMarkerSet);
  EXPECT_TRUE(s.state().design.endMarkerSet);
  EXPECT_EQ(s.state().design.topMarkerRow, topRow);
  EXPECT_EQ(s.state().design.endMarkerRow, endRow);
  s.type(kRedo).run();
  EXPECT_TRUE(s.state().design.topMarkerSet);
  EXPECT_TRUE(s.state().design.endMarkerSet);
  EXPECT_EQ(testing::FrameArea(s.console()), testing::RebuiltFrame(s)) << "both diagonals drawn";
}

TEST(Undo, CodesFromAnAutoKeepTheirMeaningAndOtherviewUndoes) {
  Session s;
  Prepare(s);
  // In Otherview code 25 from an auto moves the needle down by the tab step.
  s.type("O5").run();
  const std::string painted = s.state().design.designGrid;
  const int row = s.state().frame.needleRow;
  s.state().autos.tabStep = 3;
  s.state().autos.autoPlaying = true;
  s.state().autos.playText = std::string(1, kRedoKey);
  s.state().autos.playLen = 1;
  s.state().autos.playPos = 1;
  s.type("").run();
  EXPECT_EQ(s.state().frame.needleRow, row + 3) << "code 25 from an auto still moves";
  EXPECT_EQ(s.state().design.designGrid, painted) << "and redoes nothing";
  s.type(kUndo).run();
  EXPECT_EQ(CellColour(s.state().design, s.state().frame.needleStitch, row), (16 * 3 + row * 5) % 16);
  EXPECT_EQ(s.state().otherview.viewMode, 1);
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 16, row), (16 * 3 + row * 5) % 16)
      << "the Otherview picture shows the cell as it was";
  s.type(kRedo).run();
  EXPECT_TRUE(s.state().design.designGrid == painted) << "code 25 typed in Otherview redoes";
  EXPECT_EQ(s.state().frame.needleRow, row + 3) << "and moves no needle";
}

TEST(Undo, ALineDrawnWithTheMouseInOtherviewIsOneStep) {
  Session::Options options;
  options.mouse = true;
  Session s(options);
  Prepare(s);
  s.type("O").run();
  const std::string before = s.state().design.designGrid;
  // Otherview's pointer: x = (stitch - 1) * 3 + 7, y = row + 6.
  for (int stitch = 40; stitch <= 60; stitch += 2) s.host().QueueMouse({1, (stitch - 1) * 3 + 7, 100 + 6});
  s.host().QueueMouse({0, 59 * 3 + 7, 106});
  s.run();
  const std::string after = s.state().design.designGrid;
  ASSERT_NE(before, after);
  s.type(kUndo).run();
  EXPECT_EQ(s.state().design.designGrid, before);
  for (int stitch = 38; stitch <= 62; ++stitch)
    EXPECT_EQ(testing::OverviewCell(s.console(), 0, stitch, 100), CellColour(s.state().design, stitch, 100))
        << stitch;
  s.type(kRedo).run();
  EXPECT_EQ(s.state().design.designGrid, after);
  const int beeps = s.host().Beeps();
  s.type(kUndo + kUndo).run();
  EXPECT_EQ(s.state().design.designGrid, before);
  EXPECT_EQ(s.host().Beeps(), beeps + 1) << "the whole line was one step";
}

TEST(UndoHistory, KeepsAThousandStepsAndStaysWithinItsMemory) {
  ProgramState s;
  UndoHistory h;
  for (int i = 0; i < 1500; ++i) {
    h.Open(s);
    SetCellColour(s.design, i % 180 + 1, i / 180 + 1, 9);
    h.Close(s);
  }
  EXPECT_EQ(h.UndoSteps(), 1500u);
  int stitch = 0, row = 0;
  for (int i = 1499; i >= 500; --i) {
    ASSERT_TRUE(h.Undo(s, stitch, row));
    ASSERT_EQ(stitch, i % 180 + 1);
    ASSERT_EQ(row, i / 180 + 1);
  }
  // Whole designs of bands and patterns, as New, Load and swap make them: a
  // thousand such steps fit, and each comes back exactly.
  auto design = [](int i) {
    std::string grid(kGridCells, '\0');
    for (std::size_t c = 0; c < grid.size(); ++c)
      grid[c] =
          static_cast<char>(i % 2 == 0 ? (c / 2160 + c % 180 / 20 + i) % 16 : (c * 3 + c / 180 * 2 + i) % 16);
    return grid;
  };
  UndoHistory whole;
  for (int i = 0; i < 1100; ++i) {
    whole.Open(s);
    s.design.designGrid = design(i);
    whole.Close(s);
  }
  EXPECT_GE(whole.UndoSteps(), 1000u);
  EXPECT_LE(whole.MemoryBytes(), kUndoMemoryLimit);
  for (int i = 1098; i >= 1090; --i) {
    ASSERT_TRUE(whole.Undo(s, stitch, row));
    ASSERT_TRUE(s.design.designGrid == design(i)) << i;
  }
  // Steps that change the whole grid past packing, any byte a file may hold:
  // the oldest go to keep within 8 MB.
  auto noise = [](int i) {
    std::string grid(kGridCells, '\0');
    std::uint32_t seed = static_cast<std::uint32_t>(i);
    for (char& c : grid) {
      seed = seed * 1664525u + 1013904223u;
      c = static_cast<char>(seed >> 24);
    }
    return grid;
  };
  UndoHistory big;
  for (int i = 0; i < 300; ++i) {
    big.Open(s);
    s.design.designGrid = noise(i);
    big.Close(s);
    ASSERT_LE(big.MemoryBytes(), kUndoMemoryLimit);
  }
  EXPECT_GT(big.UndoSteps(), 100u);
  EXPECT_LT(big.UndoSteps(), 300u);
  ASSERT_TRUE(big.Undo(s, stitch, row));
  EXPECT_TRUE(s.design.designGrid == noise(298));
  // A new step after an undo drops what could have been redone.
  big.Open(s);
  SetCellColour(s.design, 1, 1, 3);
  big.Close(s);
  EXPECT_EQ(big.RedoSteps(), 0u);
}

}  // namespace
}  // namespace vortan
