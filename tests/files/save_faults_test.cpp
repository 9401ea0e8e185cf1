// Faults and kills at every step of a Save, full discs, planted links and
// pipes: the design file is always the complete old or the complete new one.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <span>
#include <string>

#include "files/design_format.hpp"
#include "files/save.hpp"
#include "recording_machine.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

constexpr int kKill = 0;

class SaveFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.start();
    st().design.designName = "ROSE      ";
    for (int stitch = 1; stitch <= kGridSize; ++stitch) SetCellColour(st().design, stitch, 7, stitch % 16);
    oldFile = WholeFile();
    SetCellColour(st().design, 1, 1, 12);
    st().design.designSaved = false;
    newFile = WholeFile();
  }
  ProgramState& st() { return s.state(); }
  std::string WholeFile() {
    return DesignHeaderBytes(st(), kGridSize, kGridSize, 1, 1) + st().design.designGrid;
  }
  // Saves under the kept name through the machine given, up to a failure
  // message; true when the process was killed in the middle.
  bool SaveThrough(Machine& machine) {
    while (s.host().KeysLeft() > 0) s.console().ReadKey();
    App app(s.console(), machine);
    app.state = st();
    s.type("\\R");
    bool killed = false;
    try {
      SaveCommand(app);
    } catch (const testing::Killed&) {
      killed = true;
      s.app().machine.CloseFile(1);
    } catch (const InputExhausted&) {
    }
    st() = app.state;
    return killed;
  }
  testing::Session s;
  std::string oldFile;
  std::string newFile;
};

struct FaultCase {
  const char* word;
  int nth;
};

TEST_F(SaveFaultTest, AFaultOrAKillAnywhereLeavesTheOldOrTheNewFile) {
  const FaultCase replacing[] = {{"delete", 1}, {"open-new", 1}, {"write", 1},
                                 {"write", 2},  {"sync", 1},     {"delete", 2},
                                 {"link", 1},   {"rename", 1},   {"sync-folder", 1}};
  const FaultCase naming[] = {{"open-new", 1}, {"write", 1},  {"write", 2},
                              {"sync", 1},     {"rename", 1}, {"sync-folder", 1}};
  for (const bool replace : {true, false}) {
    for (const FaultCase& c :
         replace ? std::span<const FaultCase>(replacing) : std::span<const FaultCase>(naming)) {
      for (const int number : {kDiscFull, kKill}) {
        const std::string what = std::string(replace ? "replacing, " : "new name, ") + c.word + " " +
                                 std::to_string(c.nth) + (number == kKill ? " killed" : " failed");
        std::filesystem::remove(s.folder().file("ROSE.KD"));
        std::filesystem::remove(s.folder().file("ROSE.K$$"));
        std::filesystem::remove(s.folder().file("ROSE.KBF"));
        if (replace) s.folder().write("ROSE.KD", oldFile);
        if (replace) s.folder().write("ROSE.KBF", "older");
        if (replace) s.folder().write("ROSE.K$$", "stale");
        st().design.designSaved = false;
        testing::RecordingMachine machine(s.app().machine);
        machine.fault = {c.word, c.nth, number};
        const bool killed = SaveThrough(machine);
        ASSERT_EQ(killed, number == kKill) << what;

        const bool present = s.folder().exists("ROSE.KD");
        const std::string kd = s.folder().read("ROSE.KD");
        EXPECT_TRUE(kd == newFile || (replace && kd == oldFile) || (!replace && !present)) << what;
        if (killed) continue;
        EXPECT_FALSE(s.folder().exists("ROSE.K$$")) << what << ": no partial work file";
        EXPECT_EQ(s.screen().text(25, 22, 12), "Disc is full") << what;
        EXPECT_FALSE(st().design.designSaved) << what;
      }
    }
  }
}

TEST_F(SaveFaultTest, TheSaveAfterAKillFinishesTheJob) {
  s.folder().write("ROSE.KD", oldFile);
  testing::RecordingMachine killing(s.app().machine);
  killing.fault = {"write", 2, kKill};
  ASSERT_TRUE(SaveThrough(killing));
  EXPECT_EQ(s.folder().read("ROSE.KD"), oldFile);
  EXPECT_TRUE(s.folder().exists("ROSE.K$$")) << "the killed save's work file";

  testing::RecordingMachine plain(s.app().machine);
  EXPECT_FALSE(SaveThrough(plain));
  EXPECT_EQ(s.folder().read("ROSE.KD"), newFile);
  EXPECT_EQ(s.folder().read("ROSE.KBF"), oldFile);
  EXPECT_FALSE(s.folder().exists("ROSE.K$$"));
  EXPECT_TRUE(st().design.designSaved);
}

// A tiny file system mounted in the session's folder; root may mount one.
class FullDiscTest : public SaveFaultTest {
 protected:
  bool Mount(const char* size) {
    disc = s.folder().file("DISC");
    std::filesystem::create_directory(disc);
    const std::string options = std::string("size=") + size;
    mounted = mount("tmpfs", disc.c_str(), "tmpfs", 0, options.c_str()) == 0;
    st().files.designPath = "DISC\\";
    return mounted;
  }
  void TearDown() override {
    if (mounted) umount(disc.c_str());
  }
  std::string disc;
  bool mounted = false;
};

TEST_F(FullDiscTest, AFullDiscKeepsTheOldFileAndLeavesNoWorkFile) {
  // The old design takes 8 pages of 4 KiB; 4 are left, the new one needs 8.
  if (!Mount("48k")) GTEST_SKIP() << "cannot mount a file system here";
  s.folder().write("DISC/ROSE.KD", oldFile);
  testing::RecordingMachine machine(s.app().machine);
  SaveThrough(machine);
  EXPECT_EQ(s.screen().text(25, 22, 12), "Disc is full");
  EXPECT_EQ(s.folder().read("DISC/ROSE.KD"), oldFile);
  EXPECT_FALSE(s.folder().exists("DISC/ROSE.K$$"));
  EXPECT_FALSE(st().design.designSaved);
}

TEST_F(FullDiscTest, AFullDiscLeavesNoPartNewFile) {
  if (!Mount("16k")) GTEST_SKIP() << "cannot mount a file system here";
  testing::RecordingMachine machine(s.app().machine);
  SaveThrough(machine);
  EXPECT_EQ(s.screen().text(25, 22, 12), "Disc is full");
  EXPECT_FALSE(s.folder().exists("DISC/ROSE.KD"));
  EXPECT_FALSE(s.folder().exists("DISC/ROSE.K$$"));
}

TEST_F(SaveFaultTest, PlantedLinksAreReplacedNeverFollowed) {
  testing::TempFolder outside;
  const std::string target = outside.file("target");
  struct Case {
    const char* name;  // the link planted in the folder
    bool targetExists;
  };
  for (const Case c :
       {Case{"ROSE.K$$", false}, Case{"ROSE.KD", false}, Case{"ROSE.KD", true}, Case{"ROSE.KBF", false}}) {
    const std::string what = std::string(c.name) + (c.targetExists ? " to a file" : " dangling");
    for (const char* name : {"ROSE.KD", "ROSE.K$$", "ROSE.KBF"})
      std::filesystem::remove(s.folder().file(name));
    std::filesystem::remove(target);
    if (c.targetExists) outside.write("target", "theirs");
    if (std::string(c.name) == "ROSE.KBF") s.folder().write("ROSE.KD", oldFile);
    std::filesystem::create_symlink(target, s.folder().file(c.name));
    testing::RecordingMachine machine(s.app().machine);
    SaveThrough(machine);
    EXPECT_FALSE(std::filesystem::is_symlink(s.folder().file("ROSE.KD"))) << what;
    EXPECT_EQ(s.folder().read("ROSE.KD"), newFile) << what;
    EXPECT_EQ(std::filesystem::exists(target), c.targetExists) << what << ": nothing written outside";
    if (c.targetExists) {
      EXPECT_EQ(outside.read("target"), "theirs") << what;
    }
    EXPECT_FALSE(std::filesystem::is_symlink(s.folder().file("ROSE.K$$"))) << what;
    EXPECT_TRUE(st().design.designSaved) << what;
  }
}

TEST(PipeTest, APipeUnderAFileNameIsNotAFileAndNothingWaitsForIt) {
  struct Case {
    const char* file;
    const char* keys;
  };
  for (const Case c : {Case{"PIPE.KD", "LD\\BPIPE\\R"}, Case{"PIPE.KD", "LM\\BPIPE\\R"},
                       Case{"PIPE.AUT", "LAPIPE\\R"}, Case{"PIPE.PCX", "LPPIPE\\R"}}) {
    testing::Session t;
    ASSERT_EQ(mkfifo(t.folder().file(c.file).c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(t.folder().file("VORTAN20.DAT").c_str(), 0600), 0);
    t.start();
    EXPECT_EQ(t.screen().text(25, 4, 4), "Row:") << "start-up skipped the default auto file";
    t.state().design.designName = "ROSE      ";
    t.type(c.keys).run();
    EXPECT_EQ(t.screen().text(25, 21, 14), "File not found") << c.keys;
    EXPECT_EQ(t.state().design.designName, "ROSE      ") << c.keys;
  }
}

}  // namespace
}  // namespace vortan
