#include <gtest/gtest.h>

#include "core/key_reader.hpp"
#include "frame/design_frame.hpp"
#include "menus/title.hpp"
#include "support/pictures.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

struct TextAt {
  int row, col;
  std::string text;
  int colour;
};

TEST(StartScreen, StatusLineMenuAndFrameAsTheUserSeesThem) {
  Session s;
  s.start();
  ASSERT_FALSE(s.ended());
  EXPECT_EQ(s.console().VisiblePage(), 0);
  EXPECT_EQ(s.console().ActivePage(), 0);
  const auto screen = s.screen();
  const TextAt cases[] = {
      {25, 4, "Row:", 15},    {25, 8, " 15", 7},       {25, 14, "Col:", 15},     {25, 18, " 16", 7},
      {25, 24, "W", 15},      {25, 25, "indow:", 7},   {25, 32, "\xdb", 15},     {25, 36, "F", 15},
      {25, 37, "ore:", 14},   {25, 42, "\xdb", 7},     {25, 46, "B", 15},        {25, 47, "ack:", 7},
      {25, 52, "\xdb", 1},    {25, 56, "H", 15},       {25, 57, "and-mode", 14}, {25, 66, "/", 7},
      {2, 71, "OPTIONS", 15}, {4, 71, "L", 15},        {4, 72, "oad", 7},        {13, 72, "therview", 7},
      {17, 72, "ouse", 7},    {18, 72, "opmarker", 7}, {20, 71, "\x11\xd9", 15}, {20, 74, "peek", 7},
      {21, 71, "?", 15},      {21, 73, "files", 7},    {23, 71, "X", 15},        {23, 73, "extras", 7},
  };
  for (const TextAt& c : cases) {
    EXPECT_EQ(screen.text(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.row << "," << c.col;
    EXPECT_EQ(screen.colourAt(c.row, c.col + static_cast<int>(c.text.size()) - 1), c.colour)
        << c.row << "," << c.col;
  }
  // A cell of the blue design: black outline, blue inside; the white border.
  const Console& con = s.console();
  EXPECT_EQ(con.Pixel(0, 6, 6), 0);
  EXPECT_EQ(con.Pixel(0, 7, 7), 1);
  EXPECT_EQ(con.Pixel(0, 4, 100), 15);
  EXPECT_EQ(con.Pixel(0, 547, 186), 15);
  // The needle on frame column and row 16: blue is dark, so black outside, white inside.
  const CellBox b = FrameCellBox(s.state().frame, 16, 16);
  EXPECT_EQ(con.Pixel(0, b.x1, b.y1), 0);
  EXPECT_EQ(con.Pixel(0, b.x1 + 1, b.y1 + 1), 15);
  EXPECT_EQ(con.Pixel(0, b.x1 + 2, b.y1 + 2), 1);
}

TEST(StartScreen, StateHoldsTheStartValues) {
  Session s;
  s.start();
  const ProgramState& st = s.state();
  EXPECT_EQ(st.design.designName, "UNTITLED  ");
  EXPECT_TRUE(st.design.designSaved);
  EXPECT_EQ(st.design.designGrid, std::string(kGridCells, '\x01'));
  EXPECT_EQ(std::make_pair(st.design.foreColour, st.design.backColour), std::make_pair(7, 1));
  EXPECT_EQ(std::make_pair(st.design.windowColour, st.design.growthColour), std::make_pair(15, 12));
  EXPECT_EQ(std::make_pair(st.frame.needleStitch, st.frame.needleRow), std::make_pair(16, 166));
  EXPECT_EQ(std::make_pair(st.frame.targetStitch, st.frame.targetRow), std::make_pair(16, 166));
  EXPECT_EQ(std::make_pair(st.frame.frameFirstStitch, st.frame.frameLastStitch), std::make_pair(1, 30));
  EXPECT_EQ(std::make_pair(st.frame.frameFirstRow, st.frame.frameLastRow), std::make_pair(151, 180));
  EXPECT_EQ(st.design.colourLetters[0] + st.design.colourLetters[15], "AP");
  EXPECT_EQ(st.autos.autoBufferSize, 4096);
  EXPECT_EQ(st.files.fileSignature, "!VORTANV");
}

TEST(StartScreen, MouseWordIsYellowWithAMouse) {
  Session s(Session::Options{.mouse = true});
  s.start();
  EXPECT_TRUE(s.state().mouse.mousePresent);
  EXPECT_EQ(s.screen().colourAt(17, 72), 14);
  // Start-up leaves the pointer at (275, 95), inside frame column and row 16.
  EXPECT_EQ(s.host().Mouse().x, 275);
  EXPECT_EQ(s.host().Mouse().y, 95);
}

TEST(StartScreen, OtherviewPageIsPreparedBehind) {
  Session s;
  s.start();
  const auto page1 = s.screen(1);
  EXPECT_EQ(page1.text(2, 71, 6), "Design");
  EXPECT_EQ(page1.text(3, 71, 6), "growth");
  EXPECT_EQ(page1.text(4, 71, 4), "area");
  EXPECT_EQ(page1.text(25, 23, 25), "Press any key to continue");
  EXPECT_EQ(page1.colourAt(25, 29), 14);
  EXPECT_EQ(s.console().Pixel(1, 0, 6), 12);
  EXPECT_EQ(s.console().Pixel(1, 551, 35), 12);
  EXPECT_EQ(s.console().Pixel(1, 551, 36), 0);
  EXPECT_EQ(s.console().Pixel(1, 100, 100), 1);
  // The sprite images are 16 x 8.
  EXPECT_EQ(s.state().otherview.needleImage.width, 16);
  EXPECT_EQ(s.state().otherview.needleImageMask.height, 8);
}

TEST(StartScreen, KeyPressedDuringTheTitleIsTheFirstCommand) {
  Session s;
  s.type("K");
  s.start();
  EXPECT_EQ(s.screen().text(3, 30, 10), "<KEY LIST>");
}

// The title as start-up draws it on page 1 (the Otherview page later
// replaces it there).
ScreenReader TitleOnPage1(Session& s) {
  s.console().SetPages(1, 1);
  ShowTitleScreen(s.app());
  return s.screen(1);
}

TEST(TitleScreen, TextTitleWithoutAPictureFile) {
  Session s;
  s.start();
  const ScreenReader title = TitleOnPage1(s);
  const TextAt cases[] = {
      {1, 41, std::string(37, '\xb0'), 15},
      {1, 78, "\xb2\xb2\xb2", 15},
      {12, 41, std::string(40, '\xb2'), 15},
      {11, 78, "\xb2\xb2\xb2", 15},
      {13, 37, "\xb2\xb2\xb2\xb2", 15},
      {25, 1, "\xb2\xb2\xb2\xb2", 15},
      {25, 5, "\xb0", 15},
      {4, 3, "V", 15},
      {4, 4, "ortan", 14},
      {6, 5, "(REVISED)", 12},
      {18, 51, "Initialising program", 13},
      {20, 54, "Please wait...", 13},
  };
  for (const TextAt& c : cases) {
    EXPECT_EQ(title.text(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.row << "," << c.col;
    EXPECT_EQ(title.colourAt(c.row, c.col), c.colour) << c.row << "," << c.col;
  }
  EXPECT_NE(title.text(6, 15, 20).find("Version"), std::string::npos);
}

TEST(TitleScreen, PictureFileInsideItsBorder) {
  Session s;
  // A 2 x 2 picture: width and height, then one colour per pixel.
  s.folder().write("VORTAN20.CS", std::string("\x02\x00\x02\x00\x0a\x0b\x0c\x1d", 8));
  s.start();
  const ScreenReader title = TitleOnPage1(s);
  const Console& con = s.console();
  EXPECT_EQ(con.Pixel(1, 92, 22), 10);
  EXPECT_EQ(con.Pixel(1, 93, 23), 13);
  EXPECT_EQ(con.Pixel(1, 94, 22), 0);  // the black box around the picture
  EXPECT_EQ(con.Pixel(1, 547, 170), 0);
  EXPECT_EQ(con.Pixel(1, 548, 171), 5);  // the magenta page
  EXPECT_EQ(con.Pixel(1, 3, 100), 15);   // the side of the border, three pixels wide
  EXPECT_EQ(con.Pixel(1, 4, 100), 5);
  EXPECT_EQ(con.Pixel(1, 637, 100), 15);
  EXPECT_EQ(title.text(2, 27, 11), " (REVISED) ");
}

// A headless start passes the title without drawing it: the Otherview page
// covers it before anyone looks. Both pages, the frame buffer the title's
// picture goes to and the error number come out as a window's start leaves
// them, and so does the first command's screen.
TEST(StartScreen, AStartNoOneSeesDrawsNoTitleAndEndsTheSame) {
  const std::string kPicture("\x02\x00\x02\x00\x0a\x0b\x0c\x1d", 8);
  for (const std::string& picture : {std::string(), kPicture}) {
    Session seen, unseen;
    seen.host().SetFramesSeen(true);
    for (Session* s : {&seen, &unseen}) {
      if (!picture.empty()) s->folder().write("VORTAN20.CS", picture);
      s->start();
    }
    const std::string which = picture.empty() ? "text title" : "picture title";
    for (int page : {0, 1}) {
      testing::ExpectSamePixels(testing::WholePage(unseen.console(), page),
                                testing::WholePage(seen.console(), page),
                                which + "-page" + std::to_string(page));
    }
    EXPECT_EQ(unseen.state().frame.frameBuffer.pixels, seen.state().frame.frameBuffer.pixels) << which;
    EXPECT_EQ(unseen.state().errorCode, seen.state().errorCode) << which;
    EXPECT_EQ(unseen.host().Now(), seen.host().Now()) << which << ": the title's wait is kept";
    for (Session* s : {&seen, &unseen}) s->type("K").run();
    testing::ExpectSamePixels(testing::WholePage(unseen.console(), 0), testing::WholePage(seen.console(), 0),
                              which + "-key-list");
  }
}

TEST(StartScreen, NoDisplayShowsTheMonitorMessageAndEnds) {
  Session s(Session::Options{.display = false});
  s.type("x");
  s.start();
  EXPECT_TRUE(s.ended());
  EXPECT_NE(s.host().Terminal().find("VGA or EGA (64K+) monitor needed! - press any key"), std::string::npos);
}

TEST(StartScreen, FaultyDefaultAutoFileShowsOnTheWindowsTextScreen) {
  Session s(Session::Options{.textScreen = true});
  s.folder().write("VORTAN20.DAT", "!AUTO-F01\r\n!BOGUSCMD\r\n");
  std::vector<std::string> rows;
  std::vector<int> colours;
  std::vector<bool> graphics;
  s.host().OnIdle([&] {
    rows.push_back(s.screen().text(25, 1, 80));
    colours.push_back(s.screen().colourAt(25, 8));
    graphics.push_back(s.console().InGraphicsMode());
    if (rows.size() == 1) s.key(" ");  // typed while the message waits
  });
  s.start();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].substr(7, 51), "Unknown auto file command on line 2 - press any key");
  EXPECT_EQ(colours[0], 12);
  EXPECT_FALSE(graphics[0]) << "the message shows on the text screen";
  EXPECT_EQ(rows[1].substr(3, 4), "Row:") << "the key went on to the editing screen";
  EXPECT_TRUE(graphics[1]);
  EXPECT_EQ(s.host().Terminal(), "") << "nothing went to the terminal";
}

TEST(KeyList, ShowsThePageAndRestoresTheFrameExactly) {
  Session s;
  s.start();
  const testing::Picture before = testing::WholePage(s.console(), 0);
  std::vector<std::string> text, colours;
  s.host().OnIdle([&] {
    if (text.empty()) {
      text = s.screen().TextDump();
      colours = s.screen().ColourDump();
    }
  });
  s.type("k");
  s.host().AddPause();
  // The key that ends the list is not a command: a second "K" would show it again.
  s.type("K");
  s.run();
  ASSERT_EQ(text.size(), 25U);
  EXPECT_EQ(text[2].substr(29, 10), "<KEY LIST>");
  EXPECT_EQ(colours[2][29], 'A');
  EXPECT_EQ(text[12].substr(23, 21), "pad with Num Lock on.");
  EXPECT_EQ(colours[12][32], 'E');
  EXPECT_EQ(text[7].find("W │4│   │6│ E"), 4U);
  EXPECT_EQ(text[21].substr(48, 14), "Enter progress");
  EXPECT_EQ(text[24].substr(23, 25), "Press any key to continue");
  EXPECT_EQ(colours[13][70], 'A');
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "page 0");
}

TEST(OfferSaveFirst, AnswersAndWhatTheyDo) {
  struct Case {
    std::string keys;
    int result;
    std::string pushed;
  };
  const Case cases[] = {{"xqn", 0, ""}, {"ay", 1, "S"}, {"\\[", 1, ""}, {"-y", 1, "S"}};
  for (const Case& c : cases) {
    Session s;
    s.start();
    s.type(c.keys);
    EXPECT_EQ(OfferSaveFirst(s.app()), c.result) << c.keys;
    EXPECT_EQ(PushKey(s.app(), ""), c.pushed) << c.keys;
    if (c.result == 0) {
      EXPECT_EQ(s.screen().text(25, 4, 47), "Whole design has not been saved - save first?  ");
      EXPECT_EQ(s.screen().colourAt(25, 51), 14);
    } else {
      EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
    }
  }
}

TEST(DesignFrame, RebuildAtTheTopKeepsTheScreenInPlace) {
  Session s;
  s.start();
  // Otherview to the first row and back: the rebuild counts rows 180 to 151,
  // whose last blank lands in the bottom right cell.
  s.type("O\\UO");
  s.run();
  EXPECT_EQ(s.state().frame.frameFirstRow, 1);
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(2, 71, 7), "OPTIONS");
  EXPECT_EQ(screen.text(25, 4, 4), "Row:");
  EXPECT_EQ(screen.text(25, 8, 4), " 180");
  EXPECT_EQ(s.console().Pixel(0, 4, 5), 15);
  EXPECT_EQ(s.console().Pixel(0, 7, 7), 1);
}

TEST(CommandLoop, BlanksBracesAndUnknownKeysDoNothing) {
  Session s;
  s.start();
  const testing::Picture before = testing::WholePage(s.console(), 0);
  s.type(" }\\k85\\k86Z");
  s.run();
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "page 0");
  EXPECT_FALSE(s.ended());
}

TEST(CommandLoop, AtSignTypedAndMouseKeyWithoutAMouseDoNothing) {
  Session s;
  s.start();
  s.type("t@m");  // a lower-case letter acts as its capital
  s.run();
  EXPECT_TRUE(s.state().design.topMarkerSet);
  EXPECT_EQ(s.screen().colourAt(18, 72), 14);
  EXPECT_FALSE(s.state().mouse.mouseOff);
  EXPECT_EQ(s.screen().colourAt(17, 72), 7);
}

TEST(CommandLoop, PlaybackErrorShowsForOnePassWithABeep) {
  Session s;
  s.start();
  s.state().autos.autoError = 5;
  s.type(" ");
  s.run();
  EXPECT_EQ(s.screen().text(1, 71, 7), "AErr: 5");
  EXPECT_EQ(s.screen().colourAt(1, 71), 12);
  EXPECT_EQ(s.host().Beeps(), 1);
  EXPECT_EQ(s.state().autos.autoError, 0);
  s.type(" ");
  s.run();
  EXPECT_EQ(s.screen().text(1, 71, 9), std::string(9, ' '));
}

}  // namespace
}  // namespace vortan
