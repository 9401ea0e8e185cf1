#include "frame/knitting_view.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/frame_fixture.hpp"
#include "frame/knitting_model.hpp"
#include "frame/otherview.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::WholePage;

// Ten stitches (11..20) by ten rows (shown rows 1..10) drawn on the blue back
// colour; the rest of the design is back colour.
constexpr int kBottom = 180;
void DrawSmallDesign(ProgramState& s) {
  for (int row = kBottom - 9; row <= kBottom; ++row) {
    for (int stitch = 11; stitch <= 20; ++stitch) SetCellColour(s.design, stitch, row, 15);
  }
  // Row 1, from the left: 3 black, 2 light red, 5 black.
  for (int stitch = 11; stitch <= 20; ++stitch) SetCellColour(s.design, stitch, kBottom, 0);
  SetCellColour(s.design, 14, kBottom, 12);
  SetCellColour(s.design, 15, kBottom, 12);
  // Row 2: one yellow at the left end, nine white.
  SetCellColour(s.design, 11, kBottom - 1, 14);
}

struct ViewSession {
  explicit ViewSession(const Session::Options& o = {}) : s(o) {
    s.start();
    DrawSmallDesign(s.state());
  }
  // Types the keys and runs until they are used up, inside the view.
  ViewSession& type(const std::string& keys) {
    s.type(keys);
    s.run();
    return *this;
  }
  std::string text(int row, int col = 1, int len = 80) {
    std::string t = s.screen().text(row, col, len);
    return t.erase(t.find_last_not_of(' ') + 1);
  }
  // Row 4 up to its comma: the needles in use.
  std::string needles() {
    const std::string row = text(4, 16, 64);
    return row.substr(0, row.find(','));
  }
  // The runs lines, joined with a blank as they wrap.
  std::string runs() {
    std::string all;
    for (int row = kKnitFirstRunsRow; row < kKnitFirstRunsRow + kKnitRunsLines; ++row) {
      const std::string line = text(row, 2, 78);
      if (!line.empty()) all += (all.empty() ? "" : " ") + line;
    }
    return all;
  }
  Session s;
};

TEST(KnittingView, RunsInKnittingOrderAlternateWithTheCarriage) {
  const struct {
    const char* keys;
    const char* heading;
    const char* runs;
  } cases[] = {
      // The bed as the knitter faces it: stitch 11 on the rightmost needle.
      {"G", "From the right:", "3 A black, 2 M lt red, 5 A black"},
      {"GC", "From the left:", "5 A black, 2 M lt red, 3 A black"},
      {"G ", "From the left:", "9 P white, 1 O yellow"},
      {"GC ", "From the right:", "1 O yellow, 9 P white"},
      {"G  ", "From the right:", "10 P white"},
      // The face shown changes nothing of how the row is knitted.
      {"GF", "From the right:", "3 A black, 2 M lt red, 5 A black"},
      {"GF ", "From the left:", "9 P white, 1 O yellow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ViewSession v;
    v.type(c.keys);
    EXPECT_EQ(v.text(kKnitRunsHeading, 2, 20), c.heading);
    EXPECT_EQ(v.runs(), c.runs);
  }
}

TEST(KnittingView, ManyRunsWrapAndShortenToFit) {
  ViewSession v;
  // 180 stitches alternating black and white: 180 runs of one.
  for (int stitch = 1; stitch <= kGridSize; ++stitch)
    SetCellColour(v.s.state().design, stitch, kBottom, stitch % 2 == 0 ? 15 : 0);
  v.type("GC");
  std::string expected;
  // From the left the last stitch comes first.
  for (int stitch = kGridSize; stitch >= 1; --stitch) expected += stitch % 2 == 0 ? "1P " : "1A ";
  expected.pop_back();
  EXPECT_EQ(v.runs(), expected);
  EXPECT_EQ(v.text(kKnitFirstRunsRow, 2, 6), "1P 1A");
}

TEST(KnittingView, NeedlesCentredOrFromTheNeedleSet) {
  const struct {
    const char* what;
    int width;  // of a marked block from stitch 11 on
    const char* keys;
    const char* header;
    const char* labels;
  } cases[] = {
      {"even width centred", 10, "G", "needles L5 to R5 (centred)", "L5 L4 L3 L2 L1 R1 R2 R3 R4 R5"},
      {"odd width: the extra needle left", 9, "G", "needles L5 to R4 (centred)",
       "L5 L4 L3 L2 L1 R1 R2 R3 R4"},
      {"from L3 across the centre", 10, "GNL3\\R", "needles L3 to R7 (set)", "L3 L2 L1 R1 R2 R3 R4 R5 R6 R7"},
      {"from R3, every second label and the ends", 10, "GNr3\\R", "needles R3 to R12 (set)",
       "R3 R4    R6    R8    R10   R12"},
      {"Enter alone centres again", 10, "GNL3\\RN\\R", "needles L5 to R5 (centred)",
       "L5 L4 L3 L2 L1 R1 R2 R3 R4 R5"},
      {"Esc keeps the needle", 10, "GNL3\\RNR7\\[", "needles L3 to R7 (set)",
       "L3 L2 L1 R1 R2 R3 R4 R5 R6 R7"},
      {"off the bed is refused", 10, "GNR95\\R ", "needles L5 to R5 (centred)",
       "L5 L4 L3 L2 L1 R1 R2 R3 R4 R5"},
      {"a needle no bed has", 10, "GNX5\\R ", "needles L5 to R5 (centred)", "L5 L4 L3 L2 L1 R1 R2 R3 R4 R5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ViewSession v;
    v.s.markBlock(11, kBottom - 9, 10 + c.width, kBottom);
    v.type(c.keys);
    EXPECT_EQ(v.needles(), c.header);
    const std::string row = v.text(kKnitNeedleRow);
    EXPECT_EQ(row.substr(row.find_first_not_of(' ')), c.labels);
  }
}

TEST(KnittingView, ABadNeedleSaysWhyAndTheKeyLineComesBack) {
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"GNR95\\R", "The knitting does not fit on the bed from R95 - press any key"},
      {"GNX5\\R", "Needles are L1 to L100 and R1 to R100 - press any key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ViewSession v;
    v.type(c.keys);
    EXPECT_EQ(v.text(25, 2), c.message);
    EXPECT_EQ(v.s.screen().colourAt(25, 2), 12);
    ViewSession after;
    after.type(std::string(c.keys) + " ");
    EXPECT_EQ(after.text(25, 2, 10), "Space/Bksp");
    EXPECT_EQ(after.needles(), "needles L5 to R5 (centred)");
  }
}

TEST(KnittingView, RowKeysStopAtTheEndsOfTheKnitting) {
  const struct {
    const char* keys;
    int count;
    int beeps;
  } cases[] = {
      {"G", 1, 0},
      {"G\\B", 1, 1},
      {"G \\R ", 4, 0},
      {"G         ", 10, 0},
      {"G          \\B", 10, 0},
      {"G \\B", 1, 0},
      {"G\\U", 10, 0},
      {"G\\U\\U", 10, 1},
      {"G\\U\\D", 1, 0},
      {"G\\D", 1, 1},
      {"G    \\H", 1, 0},
      {"G\\UC\\B", 9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ViewSession v;
    v.type(c.keys);
    EXPECT_EQ(v.text(2, 16), "row " + std::to_string(c.count) + " of 10");
    EXPECT_EQ(v.s.host().Beeps(), c.beeps);
    EXPECT_EQ(v.s.host().Title(), "UNTITLED - row " + std::to_string(c.count) + " of 10 - VORTAN");
  }
}

// The big number is the font's glyphs, each pixel a 4 x 4 square, from (8, 0).
void ExpectBigNumber(Session& s, const std::string& digits) {
  const Console& con = s.console();
  for (std::size_t d = 0; d < digits.size(); ++d) {
    const auto& glyph = con.Font().rows[static_cast<unsigned char>(digits[d])];
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        const int lit = (glyph[static_cast<std::size_t>(gy)] & (0x80 >> gx)) != 0 ? 15 : 0;
        const int x = 8 + static_cast<int>(d) * 32 + gx * 4;
        ASSERT_EQ(con.Pixel(0, x, gy * 4), lit) << digits << " digit " << d << " at " << gx << "," << gy;
        ASSERT_EQ(con.Pixel(0, x + 3, gy * 4 + 3), lit) << digits << " digit " << d;
      }
    }
  }
}

TEST(KnittingView, TheMarkedBlockOrTheDrawnStitchesOrTheWholeDesign) {
  {
    SCOPED_TRACE("the marked block: stitches 14 and 15 of shown rows 5 to 10");
    ViewSession v;
    v.s.markBlock(15, kBottom - 9, 14, kBottom - 4);
    v.type("G");
    EXPECT_EQ(v.text(1, 16), "UNTITLED - the marked block");
    EXPECT_EQ(v.text(2, 16), "row 1 of 6");
    EXPECT_EQ(v.text(3, 16), "stitches 14 to 15, rows 5 to 10");
    EXPECT_EQ(v.runs(), "2 P white");
    ExpectBigNumber(v.s, "5");
  }
  {
    SCOPED_TRACE("one marker alone: the drawn stitches");
    ViewSession v;
    v.s.state().design.topMarkerSet = true;
    v.type("G");
    EXPECT_EQ(v.text(1, 16), "UNTITLED - the drawn stitches");
    EXPECT_EQ(v.text(3, 16), "stitches 11 to 20, rows 1 to 10");
    ExpectBigNumber(v.s, "1");
  }
  {
    SCOPED_TRACE("nothing drawn: the whole design");
    Session s;
    s.start();
    s.type("G\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U\\U");
    s.run();
    EXPECT_EQ(s.screen().text(1, 16, 27), "UNTITLED - the whole design");
    EXPECT_EQ(s.screen().text(2, 16, 14), "row 180 of 180");
    EXPECT_EQ(s.screen().text(kKnitFirstRunsRow, 2, 10), "180 B blue");
    ExpectBigNumber(s, "180");
  }
}

// The state file of a design in a real folder, as the state folder holds it.
std::string PlaceFile(const std::string& folder, const std::string& name) {
  return "vortan/" + KnitPlaceFile((std::filesystem::canonical(folder) / "").string(), name);
}

TEST(KnittingView, ThePlaceIsRememberedPerDesignAcrossRuns) {
  testing::TempFolder home, work;
  Session::Options o;
  o.stateHome = home.path();
  o.startFolder = work.path();
  {
    ViewSession first(o);
    first.s.state().design.designName = "ROSE      ";
    first.type("G   CNL2\\RF\\[");
  }
  EXPECT_EQ(home.read(PlaceFile(work.path(), "ROSE")),
            "row 4\ncarriage left\nneedle L2\nrepeat 1\nface knit\n");
  {
    SCOPED_TRACE("the same design again");
    ViewSession again(o);
    again.s.state().design.designName = "ROSE      ";
    again.type("G");
    EXPECT_EQ(again.text(2, 16), "row 4 of 10");
    EXPECT_EQ(again.text(4, 16), "needles L2 to R8 (set), first row from the left");
    EXPECT_EQ(again.text(5, 16), "knit side as drawn");
    EXPECT_EQ(again.s.host().Title(), "ROSE - row 4 of 10 - VORTAN");
  }
  {
    SCOPED_TRACE("the design has shrunk to three rows and 180 stitches");
    ViewSession shrunk(o);
    shrunk.s.state().design.designName = "ROSE      ";
    shrunk.s.markBlock(1, kBottom - 2, kGridSize, kBottom);
    shrunk.type("G");
    EXPECT_EQ(shrunk.text(2, 16), "row 3 of 3");
    // L2 cannot take 180 needles: centred again.
    EXPECT_EQ(shrunk.needles(), "needles L90 to R90 (centred)");
  }
  {
    SCOPED_TRACE("another design, the same name in another folder or started elsewhere, start afresh");
    std::filesystem::create_directory(work.file("KNIT"));
    const struct {
      const char* name;
      const char* designPath;
      bool elsewhere;
    } others[] = {{"TULIP     ", "", false}, {"ROSE      ", "KNIT\\", false}, {"ROSE      ", "", true}};
    for (const auto& c : others) {
      Session::Options where = o;
      if (c.elsewhere) where.startFolder.clear();
      ViewSession other(where);
      other.s.state().design.designName = c.name;
      other.s.state().files.designPath = c.designPath;
      other.type("G");
      EXPECT_EQ(other.text(2, 16), "row 1 of 10");
      EXPECT_EQ(other.text(5, 16), "purl side facing you");
    }
  }
  EXPECT_TRUE(home.exists(PlaceFile(work.file("KNIT"), "ROSE")));
  EXPECT_FALSE(home.exists("vortan/knitting/ROSE.knit")) << "nothing is kept by name alone";
}

// A place an older version kept by name alone gives its row and carriage
// side, only while the folder has no place of its own.
TEST(KnittingView, APlaceKeptByNameAloneGivesItsRowAndCarriage) {
  testing::TempFolder home, work;
  Session::Options o;
  o.stateHome = home.path();
  o.startFolder = work.path();
  std::filesystem::create_directories(home.file("vortan/knitting"));
  home.write("vortan/knitting/ROSE.knit", "row 4\ncarriage left\nneedle L2\nrepeat 3\nface knit\n");
  {
    ViewSession old(o);
    old.s.state().design.designName = "ROSE      ";
    old.type("G");
    EXPECT_EQ(old.text(2, 16), "row 4 of 10");
    EXPECT_EQ(old.text(4, 16), "needles L5 to R5 (centred), first row from the left");
    EXPECT_EQ(old.text(5, 16), "purl side facing you");
  }
  // The view keeps the place by the folder from then on.
  EXPECT_EQ(home.read(PlaceFile(work.path(), "ROSE")),
            "row 4\ncarriage left\nneedle centre\nrepeat 1\nface purl\n");
  home.write("vortan/knitting/ROSE.knit", "row 9\ncarriage right\n");
  ViewSession again(o);
  again.s.state().design.designName = "ROSE      ";
  again.type("G");
  EXPECT_EQ(again.text(2, 16), "row 4 of 10") << "the folder's own place comes first";
}

TEST(KnittingView, AStateFolderThatCannotBeWrittenOnlyForgets) {
  testing::TempFolder home;
  home.write("taken", "a file where the folder would go");
  Session::Options o;
  o.stateHome = home.file("taken");
  ViewSession v(o);
  v.type("G  ");
  EXPECT_EQ(v.text(2, 16), "row 3 of 10");
  EXPECT_EQ(v.text(25, 2, 10), "Space/Bksp");
  EXPECT_EQ(home.read("taken"), "a file where the folder would go");
}

TEST(KnittingView, LeavingGivesBackTheViewItCameFrom) {
  for (const char* from : {"the frame view", "Otherview"}) {
    SCOPED_TRACE(from);
    ViewSession v(testing::WithMouse());
    BuildDesignFrame(v.s.app(), 0);
    DrawOverview(v.s.app());
    if (std::string(from) == "Otherview") v.type("O");
    const auto page0 = WholePage(v.s.console(), 0);
    const auto page1 = WholePage(v.s.console(), 1);
    const int mode = v.s.state().otherview.viewMode;
    bool sawView = false;
    v.s.host().OnIdle([&] { sawView |= v.text(25, 2, 10) == "Space/Bksp"; });
    v.s.type("G");
    v.s.host().AddPause();
    v.type("  CNR1\\R\\[");
    EXPECT_TRUE(sawView);
    testing::ExpectSamePixels(WholePage(v.s.console(), 0), page0, "page0");
    testing::ExpectSamePixels(WholePage(v.s.console(), 1), page1, "page1");
    EXPECT_EQ(v.s.console().VisiblePage(), 0);
    EXPECT_EQ(v.s.state().otherview.viewMode, mode);
    EXPECT_EQ(v.s.host().Title(), "UNTITLED - VORTAN") << "the view's part is off the title";
    // The pointer is back on the needle, where the view it came from puts it.
    const ProgramState& st = v.s.state();
    const int x = mode == 1 ? OverviewX(st.frame.needleStitch) + 1 : (st.frame.needleFrameCol - 1) * 18 + 6;
    EXPECT_EQ(v.s.host().Mouse().x, x);
    // The keys are the view's again: the needle moves.
    v.s.host().OnIdle({});
    const int stitch = st.frame.needleStitch;
    v.type("6");
    EXPECT_EQ(st.frame.needleStitch, stitch + 1);
  }
}

TEST(KnittingView, EachMousePressIsOneRowHoweverLongItIsHeld) {
  ViewSession v(testing::WithMouse());
  const std::string grid = v.s.state().design.designGrid;
  v.s.type("G");
  const struct {
    int buttons;
    int polls;
  } presses[] = {{0, 1}, {1, 6}, {0, 1}, {1, 3}, {0, 2}, {3, 2}, {0, 1},
                 {2, 4}, {0, 1}, {1, 1}, {0, 1}, {1, 1}, {0, 1}};
  for (const auto& p : presses) {
    for (int i = 0; i < p.polls; ++i) v.s.host().QueueMouse({p.buttons, 300, 88});
  }
  v.s.run();
  // Left, left, both (nothing), right, left, left; wherever the pointer is, nothing is painted.
  EXPECT_EQ(v.text(2, 16), "row 4 of 10");
  EXPECT_EQ(v.s.state().design.designGrid, grid);
  EXPECT_EQ(v.s.host().Beeps(), 0);
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// Space on the last row goes on into the next repeat; Backspace comes back
// over it; row 1 of the first repeat stays. The carriage goes on alternating
// over the repeats (ten rows: repeat 2 starts from the right again).
TEST(KnittingView, TheLastRowGoesOnToTheNextRepeat) {
  const struct {
    const char* keys;
    const char* row;
    const char* title;
    int beeps;
  } cases[] = {
      {"G          ", "row 1 of 10, repeat 2", " - row 1 of 10, repeat 2", 0},
      {"G           ", "row 2 of 10, repeat 2", " - row 2 of 10, repeat 2", 0},
      {"G          \\B", "row 10 of 10", " - row 10 of 10", 0},
      {"G                    ", "row 1 of 10, repeat 3", " - row 1 of 10, repeat 3", 0},
      {"G\\B", "row 1 of 10", " - row 1 of 10", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ViewSession v;
    v.type(c.keys);
    EXPECT_EQ(v.text(2, 16), c.row);
    EXPECT_EQ(v.s.host().Title(), std::string("UNTITLED") + c.title + " - VORTAN");
    EXPECT_EQ(v.s.host().Beeps(), c.beeps);
  }
  ViewSession v;
  v.type("G           ");  // row 2 of repeat 2 is the 12th row knitted: from the left
  EXPECT_EQ(v.text(kKnitRunsHeading, 2, 20), "From the left:");
  EXPECT_EQ(v.runs(), "9 P white, 1 O yellow");
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// The view shows the bed as the knitter faces it; F turns it to the knit
// side as drawn. Cells, needle labels and the carriage mark turn together.
TEST(KnittingView, FTurnsTheViewToTheKnitSideAsDrawn) {
  const struct {
    const char* keys;
    const char* face;
    int yellowSlot;  // where row 2's yellow stitch 11 lies, 0 the leftmost cell
    const char* labels;
    int markColumn;
  } cases[] = {
      {"G ", "purl side facing you", 9, "L5 L4 L3 L2 L1 R1 R2 R3 R4 R5", 1},
      {"GF ", "knit side as drawn", 0, "R5 R4 R3 R2 R1 L1 L2 L3 L4 L5", 80},
      {"GFF ", "purl side facing you", 9, "L5 L4 L3 L2 L1 R1 R2 R3 R4 R5", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ViewSession v;
    v.type(c.keys);
    EXPECT_EQ(v.text(5, 16), c.face);
    // Ten cells of 24 pixels from x = 200 on the current row.
    const Console& con = v.s.console();
    for (int slot = 0; slot < 10; ++slot)
      EXPECT_EQ(con.Pixel(0, 200 + slot * 24 + 12, (kKnitCurrentRow - 1) * 8 + 4),
                slot == c.yellowSlot ? 14 : 15)
          << slot;
    const std::string row = v.text(kKnitNeedleRow);
    EXPECT_EQ(row.substr(row.find_first_not_of(' ')), c.labels);
    // Row 2 is knitted from the knitter's left.
    EXPECT_EQ(v.s.screen().text(kKnitCurrentRow, c.markColumn, 1), c.markColumn == 1 ? "\x10" : "\x11");
    EXPECT_EQ(v.text(kKnitRunsHeading, 2, 20), "From the left:");
    EXPECT_EQ(v.needles(), "needles L5 to R5 (centred)") << "the knitter's leftmost needle on either face";
    EXPECT_EQ(v.text(25), " Space/Bksp row  PgUp/PgDn ten  Home first  Carriage  Needle  Face  Esc back");
  }
}

}  // namespace
}  // namespace vortan
