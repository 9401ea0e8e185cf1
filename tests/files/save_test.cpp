#include "files/save.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "recording_machine.hpp"
#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

constexpr std::size_t kWholeFileSize = 32432;

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override { s.start(); }
  ProgramState& st() { return s.state(); }
  // Runs Save on the session's screen and state with the machine given.
  void SaveThrough(Machine& machine, const std::string& keys) {
    App app(s.console(), machine);
    app.state = s.state();
    s.type(keys);
    try {
      SaveCommand(app);
    } catch (const InputExhausted&) {
    }
    s.state() = app.state;
  }
  void Mark(int topStitch, int topRow, int endStitch, int endRow) {
    st().design.topMarkerSet = st().design.endMarkerSet = true;
    st().design.topMarkerStitch = topStitch;
    st().design.topMarkerRow = topRow;
    st().design.endMarkerStitch = endStitch;
    st().design.endMarkerRow = endRow;
  }
  testing::Session s;
};

TEST_F(SaveTest, ReplacingAFileGoesThroughTheTemporaryAndBackupFilesInOrder) {
  s.folder().write("ABC.KD", "old");
  s.folder().write("ABC.K$$", "stale");
  s.folder().write("ABC.KBF", "older");
  st().design.designName = "ABC       ";
  testing::RecordingMachine machine(s.app().machine);
  SaveThrough(machine, "\\R");
  const std::vector<std::string> expected = {
      "find ABC.KD -> ABC.KD",
      "delete ABC.K$$",
      "open-new ABC.K$$",
      "write 32",
      "write 32400",
      "sync",
      "close",
      "delete ABC.KBF",
      "link ABC.KD ABC.KBF",
      "replace ABC.K$$ ABC.KD",
      "sync-folder ABC.KD",
  };
  EXPECT_EQ(machine.log, expected);
  EXPECT_EQ(s.folder().read("ABC.KD").size(), kWholeFileSize);
  EXPECT_EQ(s.folder().read("ABC.KBF"), "old");
  EXPECT_FALSE(s.folder().exists("ABC.K$$"));
  EXPECT_TRUE(st().design.designSaved);
}

TEST_F(SaveTest, SavingTwiceKeepsTheFirstVersionAsTheBackup) {
  st().design.designSaved = false;
  s.type("S\\BROSE\\R").run();
  const std::string first = s.folder().read("ROSE.KD");
  EXPECT_EQ(first.size(), kWholeFileSize);
  EXPECT_FALSE(s.folder().exists("ROSE.KBF"));
  EXPECT_EQ(st().design.designName, "ROSE      ");
  EXPECT_TRUE(st().design.designSaved);

  SetCellColour(st().design, 5, 5, 12);
  st().design.designSaved = false;
  s.type("S\\R").run();
  EXPECT_EQ(s.folder().read("ROSE.KBF"), first);
  const std::string second = s.folder().read("ROSE.KD");
  EXPECT_EQ(second.size(), kWholeFileSize);
  EXPECT_EQ(second[32 + 4 * 180 + 4], 12);
  EXPECT_TRUE(st().design.designSaved);
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:") << "the status line is back";
}

TEST_F(SaveTest, ANewNameOfAnExistingFileAsksFirst) {
  s.folder().write("ROSE.KD", "old");
  st().design.designSaved = false;
  s.type("S\\BROSE\\R").run();
  EXPECT_EQ(s.screen().text(25, 12, 47), "File already exists - Replace, or Esc to Cancel");
  EXPECT_EQ(s.screen().colourAt(25, 34), 14);
}

TEST_F(SaveTest, TheReplaceQuestionDecides) {
  struct Case {
    const char* answer;
    bool replaced;
  };
  for (const Case c : {Case{"\\[", false}, Case{"R", true}}) {
    testing::Session t;
    t.start();
    t.folder().write("ROSE.KD", "old");
    t.state().design.designSaved = false;
    t.type(std::string("S\\BROSE\\R") + c.answer).run();
    EXPECT_EQ(t.state().design.designName, "ROSE      ") << c.answer;
    EXPECT_EQ(t.state().design.designSaved, c.replaced) << c.answer;
    EXPECT_EQ(t.folder().read("ROSE.KD").size(), c.replaced ? kWholeFileSize : 3) << c.answer;
    EXPECT_EQ(t.folder().exists("ROSE.KBF"), c.replaced) << c.answer;
    EXPECT_FALSE(t.folder().exists("ROSE.K$$")) << c.answer;
  }
}

TEST_F(SaveTest, TheMarkedBlockIsSavedOnlyWhenAskedFor) {
  struct Case {
    const char* answer;
    std::size_t size;
    bool saved;
  };
  for (const Case c : {Case{"Y", 32 + 11 * 6, false}, Case{"N", kWholeFileSize, true}}) {
    Mark(20, 30, 10, 25);  // the Endmarker above and left of the Topmarker
    st().design.designSaved = false;
    s.type(std::string("S\\BBLOCK\\R") + c.answer).run();
    const std::string file = s.folder().read("BLOCK.KD");
    ASSERT_EQ(file.size(), c.size) << c.answer;
    EXPECT_EQ(st().design.designSaved, c.saved) << c.answer;
    EXPECT_EQ((std::vector<int>{st().design.topMarkerStitch, st().design.topMarkerRow,
                                st().design.endMarkerStitch, st().design.endMarkerRow}),
              (std::vector<int>{10, 25, 20, 30}))
        << "the corners stay in order";
    if (c.size != kWholeFileSize) {
      EXPECT_EQ(file.substr(12, 4), std::string("\x0B\x06\x0A\x19"));
    }
  }
}

TEST_F(SaveTest, BlockQuestionAppearsOnlyWithBothMarkersSet) {
  Mark(1, 1, 2, 2);
  s.type("S\\BBLOCK\\R").run();
  EXPECT_EQ(s.screen().text(25, 8, 55), "Save marked block?  Yes, No (all design), Esc to Cancel");
  EXPECT_FALSE(s.folder().exists("BLOCK.KD"));

  st().design.endMarkerSet = false;
  s.type("S\\BWHOLE\\R").run();
  EXPECT_EQ(s.folder().read("WHOLE.KD").size(), kWholeFileSize);
}

TEST_F(SaveTest, ANameWithADriveIgnoresTheDesignFolder) {
  st().files.designPath = "NOSUCH\\";
  s.type("S\\BC:ROSE\\R").run();
  EXPECT_EQ(s.folder().read("ROSE.KD").size(), kWholeFileSize);
  s.type("S\\R").run();
  EXPECT_TRUE(s.folder().exists("ROSE.KBF")) << "the drive name is matched as the file found";
}

TEST_F(SaveTest, HostNamesOfAnotherCaseAreTheDesignsFiles) {
  std::filesystem::create_directory(s.folder().file("designs"));
  s.folder().write("designs/rose.kd", "old");
  st().files.designPath = "DESIGNS\\";
  st().design.designName = "ROSE      ";
  s.type("S\\R").run();
  EXPECT_EQ(s.folder().read("designs/ROSE.KBF"), "old");
  EXPECT_EQ(s.folder().read("designs/rose.kd").size(), kWholeFileSize) << "replaced under its own name";
  EXPECT_FALSE(s.folder().exists("designs/ROSE.KD"));
}

TEST_F(SaveTest, FailuresAreReportedAndKeepTheOldFile) {
  struct Case {
    const char* operation;
    int number;
    int column;
    const char* message;
  };
  const Case cases[] = {
      {"write", kDiscFull, 22, "Disc is full"},
      {"open-new", kPermissionDenied, 5, "Disc or file with same name is write protected"},
      {"sync", kDeviceIoError, 19, "Internal error #57"},
      {"rename", kPermissionDenied, 5, "Disc or file with same name is write protected"},
  };
  for (const Case& c : cases) {
    s.folder().write("ROSE.KD", "old");
    st().design.designName = "ROSE      ";
    st().design.designSaved = false;
    testing::RecordingMachine machine(s.app().machine);
    machine.failures[c.operation] = c.number;
    SaveThrough(machine, "\\R");
    EXPECT_EQ(s.screen().text(25, c.column, static_cast<int>(std::string(c.message).size())), c.message)
        << c.operation;
    EXPECT_EQ(s.screen().colourAt(25, c.column), 12) << c.operation;
    EXPECT_EQ(s.folder().read("ROSE.KD"), "old") << c.operation;
    EXPECT_FALSE(st().design.designSaved) << c.operation;
  }
}

TEST_F(SaveTest, EscAtTheNamePromptWritesNothing) {
  s.type("S\\[").run();
  EXPECT_FALSE(s.folder().exists("UNTITLED.KD"));
  testing::ExpectMenuWordAtRest(s.screen(), 5, "Save");
}

}  // namespace
}  // namespace vortan
