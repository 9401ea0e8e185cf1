#include "autos/auto_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "files/recording_machine.hpp"
#include "frame/frame_fixture.hpp"
#include "menus/extras.hpp"
#include "support/session.hpp"
#include "support/shots.hpp"

namespace vortan {
namespace {

using testing::Session;

constexpr int kFore = 7;
constexpr int kBack = 1;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without its line end";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void Mark(ProgramState& st, int topStitch, int topRow, int endStitch, int endRow) {
  st.design.topMarkerSet = st.design.endMarkerSet = true;
  st.design.topMarkerStitch = topStitch;
  st.design.topMarkerRow = topRow;
  st.design.endMarkerStitch = endStitch;
  st.design.endMarkerRow = endRow;
}

// The lines an auto file begins with, up to the "@" line.
std::vector<std::string> Head(const std::string& shortName, const std::string& comment, bool big) {
  return {"**************", " " + shortName, "**************", "", "!AUTO-F10 " + comment, "",
          big ? "@$" : "@"};
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class AutoWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.start();
    st().design.foreColour = kFore;
    st().design.backColour = kBack;
    st().design.designGrid.assign(kGridCells, '\x03');
  }
  ProgramState& st() { return s.state(); }
  std::vector<std::string> File(const std::string& name) { return LinesOf(s.folder().read(name)); }
  // Runs the extras menu on the session's screen and state with the machine given.
  void ExtrasThrough(Machine& machine, const std::string& keys) {
    App app(s.console(), machine);
    app.state = s.state();
    s.type(keys);
    try {
      ExtrasCommand(app);
    } catch (const InputExhausted&) {
    }
    s.state() = app.state;
  }
  Session s;
};

TEST_F(AutoWriterTest, ASmallBlockIsOneLineOfPaintsAndMovesThatEndsBackAtItsFirstCell) {
  Mark(st(), 12, 40, 10, 41);
  SetCellColour(st().design, 10, 40, kFore);
  SetCellColour(st().design, 11, 40, kBack);
  SetCellColour(st().design, 12, 41, kFore);
  SetCellColour(st().design, 10, 41, kBack);
  s.type("XAgold\\Rmy block\\R").run();
  EXPECT_EQ(File("GOLD.AUT"), Joined(Head("GOLD.AUT", "my block", false), {"5>+>V5<<+ ^", "", "!AUTO-END"}));
  EXPECT_EQ(st().design.topMarkerStitch, 10);
  EXPECT_EQ(st().design.endMarkerStitch, 12);
}

TEST_F(AutoWriterTest, ABigBlockCountsItsRunsOfMoves) {
  Mark(st(), 1, 100, 20, 101);
  for (int row : {100, 101}) {
    SetCellColour(st().design, 1, row, kFore);
    SetCellColour(st().design, 20, row, kFore);
  }
  s.type("XABIG\\R\\R").run();
  EXPECT_EQ(File("BIG.AUT"),
            Joined(Head("BIG.AUT", "", true), {"5{>19}5", "V5{<19}5", "{^1}", "", "!AUTO-END"}));
}

TEST_F(AutoWriterTest, LongRowsAreCutAndTheReturnLineCrossesTheBlock) {
  Mark(st(), 1, 1, 40, 1);
  for (int stitch = 1; stitch <= 40; ++stitch)
    SetCellColour(st().design, stitch, 1, stitch % 2 == 0 ? kFore : kBack);
  Mark(st(), 1, 1, 40, 1);
  s.type("XAROW\\R\\R").run();
  std::string keys;
  for (int stitch = 1; stitch <= 40; ++stitch)
    keys += std::string(stitch % 2 == 0 ? "5" : "+") + (stitch < 40 ? ">" : "");
  EXPECT_EQ(File("ROW.AUT"), Joined(Head("ROW.AUT", "", true),
                                    {keys.substr(0, 76), keys.substr(76), "{<39}", "", "!AUTO-END"}));

  // Sixteen square: a small block, one line for all its rows.
  Mark(st(), 1, 1, 16, 16);
  st().design.designGrid.assign(kGridCells, static_cast<char>(kFore));
  s.type("XASQUARE\\R\\R").run();
  const std::vector<std::string> lines = File("SQUARE.AUT");
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines[6], "@");
  EXPECT_EQ(lines[7].size(), 16U * 31U + 15U + 16U);
  EXPECT_EQ(lines[7].substr(lines[7].size() - 16), " " + std::string(15, '^'));
}

TEST_F(AutoWriterTest, NamesTakeTheAutoFolderOrTheirDriveAndReplacingKeepsABackup) {
  std::filesystem::create_directory(s.folder().file("KNIT"));
  st().files.autoPath = "C:\\KNIT\\";
  Mark(st(), 5, 5, 5, 5);
  SetCellColour(st().design, 5, 5, kFore);
  s.type("XAPATTERN\\Rfirst\\R").run();
  EXPECT_EQ(File("KNIT/PATTERN.AUT"), Joined(Head("PATTERN.AUT", "first", false), {"5", "", "!AUTO-END"}));

  testing::Shots shots(s);
  testing::TypeThenPause(s, "XAPATTERN\\Rx");
  s.type("\\[").run();
  EXPECT_EQ(shots.screen(0).text(25, 12, 47), "File already exists - Replace, or Esc to Cancel");
  EXPECT_EQ(shots.screen(0).colourAt(25, 34), 14);
  s.host().OnIdle(nullptr);
  EXPECT_EQ(File("KNIT/PATTERN.AUT")[4], "!AUTO-F10 first");
  // The loop's look for Esc between repetitions takes the pause, not a key.
  testing::TypeThenPause(s, "RX\\R2\\R");
  s.type("APATTERN\\R\\[").run();
  EXPECT_EQ(s.state().prompt.repeatCount, 0);
  EXPECT_EQ(s.screen().text(25, 4, 5), "Row: ");
  s.type("XAPATTERN\\RR  second  \\R").run();
  EXPECT_EQ(File("KNIT/PATTERN.AUT")[4], "!AUTO-F10 second");
  EXPECT_EQ(File("KNIT/PATTERN.ABF")[4], "!AUTO-F10 first");
  EXPECT_FALSE(s.folder().exists("KNIT/PATTERN.A$$"));

  s.type("XAC:DEMO\\R\\R").run();
  EXPECT_EQ(File("DEMO.AUT"), Joined(Head("DEMO.AUT", "", false), {"5", "", "!AUTO-END"}));
}

TEST_F(AutoWriterTest, WithoutBothMarkersNothingIsWritten) {
  Mark(st(), 5, 5, 5, 5);
  st().design.endMarkerSet = false;
  s.type("XA").run();
  EXPECT_EQ(s.screen().text(25, 15, 43), "Block top or end not marked - press any key");
  EXPECT_EQ(s.screen().colourAt(25, 51), 14);
  s.type("XAB").run();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.folder().path()), {}), 0);

  // The message ends a repetition of the extras as it ends a playing auto.
  testing::TypeThenPause(s, "\\[RX\\R3\\R");
  s.type("A ").run();
  EXPECT_EQ(s.state().prompt.repeatCount, 0);
  EXPECT_EQ(s.screen().text(25, 4, 5), "Row: ");
}

// Fails the nth write on the channel with the disc full, noting what row 25
// showed then.
class FillingMachine : public testing::RecordingMachine {
 public:
  FillingMachine(Machine& real, const Console& con, int writesLeft)
      : RecordingMachine(real), con_(con), left_(writesLeft) {}
  std::string shown;
  std::string colours;
  void WriteText(int c, const std::string& t) override {
    Count();
    RecordingMachine::WriteText(c, t);
  }
  void WriteLine(int c, const std::string& t) override {
    Count();
    RecordingMachine::WriteLine(c, t);
  }

 private:
  void Count() {
    if (left_-- != 0) return;
    shown = ScreenReader(con_, 0).text(25, 1, 80);
    colours = ScreenReader(con_, 0).colours(25, 1, 80);
    throw MachineError{kDiscFull};
  }
  const Console& con_;
  int left_;
};

TEST_F(AutoWriterTest, AFullDiscLeavesNoPartFileAndTheOldFileIntact) {
  Mark(st(), 1, 1, 30, 30);
  for (bool existing : {false, true}) {
    if (existing) s.folder().write("FULL.AUT", "old\r\n");
    FillingMachine machine(s.app().machine, s.console(), 12);
    ExtrasThrough(machine, existing ? "AFULL\\RR\\R" : "AFULL\\R\\R");
    // Seven lines of head, then rows 180 to 178 and the V before 177.
    EXPECT_EQ(machine.shown.substr(19, 29), "Saving file - please wait ...");
    EXPECT_EQ(machine.shown.substr(70, 8), "Row: 177");
    EXPECT_EQ(machine.colours.substr(19, 1), "F");
    EXPECT_EQ(machine.colours.substr(70, 8), "AAAA.AAA");
    EXPECT_EQ(st().errorCode, kDiscFull) << existing;
    EXPECT_EQ(s.screen().text(25, 22, 29), "Disc is full - press any key ") << existing;
    EXPECT_FALSE(s.folder().exists("FULL.A$$")) << existing;
    EXPECT_FALSE(s.folder().exists("FULL.ABF")) << existing;
    if (existing) {
      EXPECT_EQ(s.folder().read("FULL.AUT"), "old\r\n");
    } else {
      EXPECT_FALSE(s.folder().exists("FULL.AUT"));
    }
  }
}

TEST_F(AutoWriterTest, AWriteProtectedFolderIsReportedAndChangesNothing) {
  Mark(st(), 1, 1, 3, 3);
  s.folder().write("LOCKED.AUT", "old\r\n");
  for (const std::string fault : {"open-new", "sync", "rename"}) {
    testing::RecordingMachine machine(s.app().machine);
    machine.failures[fault] = kPermissionDenied;
    ExtrasThrough(machine, "ALOCKED\\RR\\R");
    EXPECT_EQ(s.screen().text(25, 5, 46), "Disc or file with same name is write protected") << fault;
    EXPECT_EQ(s.folder().read("LOCKED.AUT"), "old\r\n") << fault;
    // The backup takes the old file's contents before the new file takes its name.
    EXPECT_EQ(s.folder().exists("LOCKED.ABF"), fault == "rename") << fault;
    EXPECT_FALSE(s.folder().exists("LOCKED.A$$")) << fault << ": no work file outlives a failure";
  }
  EXPECT_EQ(s.folder().read("LOCKED.ABF"), "old\r\n");
}

// The writer and the loader together: a block saved as an auto and played
// from its first cell on a cleared design paints exactly its fore- and
// back-colour cells.
TEST(AutoWriterProperty, PlayingTheSavedAutoRepaintsTheBlock) {
  std::mt19937 random(20261223);
  struct Size {
    int width, length;
  };
  std::vector<Size> sizes = {{1, 1}, {16, 16}, {17, 1}, {1, 17}, {180, 180}, {2, 1}, {1, 2}};
  for (int i = 0; i < 25; ++i) {
    const int limit = i % 2 == 0 ? 16 : 180;
    sizes.push_back({std::uniform_int_distribution<int>(1, limit)(random),
                     std::uniform_int_distribution<int>(1, limit)(random)});
  }
  std::uniform_int_distribution<int> colour(0, 15);
  constexpr int kClear = 3;
  for (const Size& size : sizes) {
    Session s;
    s.start();
    ProgramState& st = s.state();
    st.design.foreColour = kFore;
    st.design.backColour = kBack;
    for (char& cell : st.design.designGrid) {
      const int c = colour(random);
      cell = static_cast<char>(c < 5 ? kFore : c < 10 ? kBack : c);
    }
    auto place = [&](int extent) {
      return std::uniform_int_distribution<int>(1, kGridSize + 1 - extent)(random);
    };
    const int fromStitch = place(size.width), fromRow = place(size.length);
    if (random() % 2 == 0) {
      Mark(st, fromStitch, fromRow, fromStitch + size.width - 1, fromRow + size.length - 1);
    } else {
      Mark(st, fromStitch + size.width - 1, fromRow + size.length - 1, fromStitch, fromRow);
    }
    const std::string source = st.design.designGrid;
    s.type("XABLOCK\\R\\R").run();

    st.design.designGrid.assign(kGridCells, static_cast<char>(kClear));
    st.autos.autoBufferSize = 1 << 20;  // a big random block needs more keys than an auto file may ask for
    const int toStitch = place(size.width), toRow = place(size.length);
    const int firstStitch = std::clamp(toStitch - 15, 1, 151), firstRow = std::clamp(toRow - 15, 1, 151);
    testing::PlaceWindow(s, firstStitch, firstRow, toStitch - firstStitch + 1, toRow - firstRow + 1);
    s.type("LABLOCK\\R\\0").run();
    ASSERT_FALSE(st.autos.autoPlaying);

    int wrong = 0;
    for (int r = 1; r <= kGridSize; ++r) {
      for (int c = 1; c <= kGridSize; ++c) {
        int expected = kClear;
        const int dr = r - toRow, dc = c - toStitch;
        if (dr >= 0 && dr < size.length && dc >= 0 && dc < size.width) {
          const int was = static_cast<unsigned char>(
              source[static_cast<std::size_t>((fromRow + dr - 1) * kGridSize + fromStitch + dc - 1)]);
          if (was == kFore || was == kBack) expected = was;
        }
        if (CellColour(st.design, c, r) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << size.width << " x " << size.length << " from " << fromStitch << "," << fromRow
                        << " to " << toStitch << "," << toRow;
  }
}

}  // namespace
}  // namespace vortan
