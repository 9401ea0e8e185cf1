#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "frame/frame_fixture.hpp"
#include "host/recovery_store.hpp"
#include "program/pattern_design.hpp"
#include "program/recovery_copy.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::TempFolder;

constexpr const char* kKnitting = "/home/ann/knitting";

// Work done in one session: cells painted in colours of its own, a name, both
// markers and the window moved away from where it starts.
void DoWork(Session& s) {
  ProgramState& st = s.state();
  st.design.foreColour = 10;
  st.design.backColour = 4;
  st.design.windowColour = 3;
  s.type("5\\>5+").run();
  testing::PlaceWindow(s, 31, 41, 5, 7);
  s.type("T22E5");
  s.run();
  st.design.designName = "ROSE      ";
}

std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps a copy of the session's work now, as a window run that then ends
// would; returns the name its files start with.
std::string KeepCopy(App& app, const std::string& folder, const std::string& start = kKnitting) {
  FileRecoveryStore store(folder, start, true);
  RecoveryCopy copy = BuildRecoveryCopy(app);
  copy.time = "26/12/24 23:10";
  store.KeepNow(copy);
  return store.OwnName();
}

TEST(RecoveryCopy, TheNextStartOffersItAndYesPutsTheWorkBackExactly) {
  // With a mouse, the pointer starts on the recovered needle, so that the
  // first reading of the mouse leaves the needle where the work left it.
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "with a mouse" : "without a mouse");
    TempFolder state;
    Session::Options bo;
    bo.mouse = mouse;
    Session before(bo);
    before.start();
    DoWork(before);
    const std::string name = KeepCopy(before.app(), state.path());

    FileRecoveryStore store(state.path(), kKnitting, false);
    Session::Options o;
    o.recovery = &store;
    o.mouse = mouse;
    Session after(o);
    after.type("Y");
    after.start();
    EXPECT_NE(after.host().Terminal().find("An unsaved design ROSE of 24/12/26 23:10 was kept.\n"
                                           "Recover it? Y for Yes, any other key for No"),
              std::string::npos)
        << after.host().Terminal();
    const ProgramState& a = after.state();
    const ProgramState& b = before.state();
    EXPECT_EQ(a.design.designGrid, b.design.designGrid);
    EXPECT_EQ(a.design.designName, "ROSE      ");
    EXPECT_EQ(std::tie(a.design.windowColour, a.design.foreColour, a.design.backColour),
              std::make_tuple(3, 10, 4));
    EXPECT_EQ(std::tie(a.design.topMarkerSet, a.design.topMarkerRow, a.design.topMarkerStitch,
                       a.design.endMarkerSet, a.design.endMarkerRow, a.design.endMarkerStitch),
              std::tie(b.design.topMarkerSet, b.design.topMarkerRow, b.design.topMarkerStitch,
                       b.design.endMarkerSet, b.design.endMarkerRow, b.design.endMarkerStitch));
    EXPECT_EQ(
        std::tie(a.frame.needleRow, a.frame.needleStitch, a.frame.frameFirstRow, a.frame.frameFirstStitch),
        std::tie(b.frame.needleRow, b.frame.needleStitch, b.frame.frameFirstRow, b.frame.frameFirstStitch));
    EXPECT_FALSE(a.design.designSaved);
    // What the user sees is what was there: the frame, the status line and the markers' words.
    EXPECT_EQ(testing::FrameArea(after.console()), testing::FrameArea(before.console()));
    EXPECT_EQ(after.screen().text(25, 1, 80), before.screen().text(25, 1, 80));
    EXPECT_EQ(after.screen().colourAt(18, 72), 14);
    EXPECT_EQ(after.screen().colourAt(19, 72), 14);
    // The copy stays until the work is saved whole; it is this program's
    // own now, offered to no other while it runs, and to the next start after.
    EXPECT_FALSE(FileRecoveryStore(state.path(), kKnitting, false).Kept().has_value());
    EXPECT_EQ(store.OwnName(), name);
    EXPECT_TRUE(state.exists(name + ".txt"));
  }
}

TEST(RecoveryCopy, AnyOtherKeySetsItAsideWithItsDateAndANumber) {
  TempFolder state;
  // Both copies written in one minute, as a quick user would: the set-aside
  // name holds that minute, so only the number tells them apart.
  const auto minute = std::filesystem::file_time_type::clock::now();
  for (int n = 1; n <= 2; ++n) {
    Session before;
    before.start();
    DoWork(before);
    KeepCopy(before.app(), state.path());
    for (const auto& e : std::filesystem::directory_iterator(state.path()))
      if (e.path().extension() == ".txt") std::filesystem::last_write_time(e.path(), minute);
    FileRecoveryStore store(state.path(), kKnitting, false);
    Session::Options o;
    o.recovery = &store;
    Session after(o);
    after.type("n");
    after.start();
    EXPECT_EQ(after.state().design.designName, "UNTITLED  ");
    EXPECT_TRUE(after.state().design.designSaved);
    EXPECT_FALSE(store.Kept().has_value());
  }
  const std::vector<std::string> aside = Files(state.file("set-aside"));
  ASSERT_EQ(aside.size(), 4U);
  EXPECT_TRUE(aside[0].ends_with("-1.KD") && aside[1].ends_with("-1.txt")) << aside[0] << " " << aside[1];
  EXPECT_TRUE(aside[2].ends_with("-2.KD") && aside[3].ends_with("-2.txt")) << aside[2] << " " << aside[3];
  EXPECT_EQ(Files(state.path()), std::vector<std::string>{"set-aside"});
}

TEST(RecoveryCopy, ADamagedCopyIsSetAsideUnofferedWithOneLine) {
  // Each damage in turn: a cell changed, the text cut short, a number out of range.
  const struct {
    const char* name;
    void (*damage)(const TempFolder&, const std::string& name);
  } cases[] = {
      {"a cell",
       [](const TempFolder& f, const std::string& stem) {
         std::string kd = f.read(stem + "-1.KD");
         kd[100] ^= 1;
         f.write(stem + "-1.KD", kd);
       }},
      {"the text",
       [](const TempFolder& f, const std::string& stem) {
         const std::string text = f.read(stem + ".txt");
         f.write(stem + ".txt", text.substr(0, text.size() - 20));
       }},
      {"the view",
       [](const TempFolder& f, const std::string& stem) {
         std::string text = f.read(stem + ".txt");
         text.replace(text.find("view="), 8, "view=999");
         f.write(stem + ".txt", text);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder state;
    Session before;
    before.start();
    DoWork(before);
    const std::string name = KeepCopy(before.app(), state.path());
    FileRecoveryStore store(state.path(), kKnitting, false);
    c.damage(state, name);
    Session::Options o;
    o.recovery = &store;
    Session after(o);
    ::testing::internal::CaptureStderr();
    after.start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("is damaged; it is set aside"), std::string::npos) << err;
    EXPECT_EQ(after.host().Terminal().find("Recover it?"), std::string::npos);
    EXPECT_EQ(after.state().design.designName, "UNTITLED  ");
    EXPECT_EQ(Files(state.file("set-aside")).size(), 2U);
  }
}

TEST(RecoveryCopy, ACopyOfAnotherFolderIsNotOffered) {
  TempFolder state;
  Session before;
  before.start();
  DoWork(before);
  const std::string other = KeepCopy(before.app(), state.path(), "/home/ann/other");
  FileRecoveryStore store(state.path(), kKnitting, false);
  // Even under this folder's name, it says which folder it belongs to.
  std::filesystem::rename(state.file(other + ".txt"), state.file(store.Stem() + ".txt"));
  Session::Options o;
  o.recovery = &store;
  Session after(o);
  after.start();
  EXPECT_EQ(after.host().Terminal().find("Recover it?"), std::string::npos);
  EXPECT_TRUE(state.exists(store.Stem() + ".txt")) << "left alone";
}

// A store that counts the copies handed to it.
struct CountingStore : RecoveryStore {
  std::optional<RecoveryCopy> Kept() override { return std::nullopt; }
  std::string SetAside(bool) override { return ""; }
  void Take() override {}
  void Keep(const RecoveryCopy& copy) override { kept.push_back(copy); }
  void KeepNow(const RecoveryCopy& copy) override { kept.push_back(copy); }
  void Remove() override { ++removed; }
  std::vector<RecoveryCopy> kept;
  int removed = 0;
};

TEST(RecoveryCopy, ACopyComesTwoSecondsAfterTheLastKeyOrAfterThirtySecondsOfWork) {
  CountingStore store;
  Session::Options o;
  o.recovery = &store;
  Session s(o);
  s.start();
  s.type("5").run();
  s.host().Delay(1.9);
  s.type("}").run();  // a key that does nothing: the work is unchanged
  EXPECT_TRUE(store.kept.empty());
  s.host().Delay(2.1);
  s.type("}").run();
  ASSERT_EQ(store.kept.size(), 1U);
  EXPECT_EQ(store.kept[0].design.substr(32), s.state().design.designGrid);
  // Nothing new: no new copy.
  s.host().Delay(5);
  s.type("}").run();
  EXPECT_EQ(store.kept.size(), 1U);
  // Work without a pause of 2 seconds: a copy after 30 seconds.
  for (int second = 0; second < 29; ++second) {
    s.type("65").run();
    s.host().Delay(1);
  }
  EXPECT_EQ(store.kept.size(), 1U);
  s.host().Delay(1.5);
  s.type("65").run();
  EXPECT_EQ(store.kept.size(), 2U);
}

TEST(RecoveryCopy, SavingNewLoadingOrAConfirmedQuitRemoveItARepeatedQuitKeepsIt) {
  const struct {
    const char* keys;
    int removed;
  } cases[] = {
      {"S\\R", 1},        // the whole design saved
      {"NN", 1},          // New, not saving first
      {"LDNROSE\\R", 1},  // Load of a whole design
      {"QN", 1},          // Quit confirmed, not saving
      {"RQ\\R1\\R", 0},   // a Repeat of Q quits without asking
      {"TESY", 0},        // a marked block saved: the design is still unsaved
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    CountingStore store;
    Session::Options o;
    o.recovery = &store;
    Session s(o);
    s.start();
    s.folder().write("ROSE.KD", testing::PatternDesign());
    s.state().design.designName = "ROSE      ";
    s.type("5").run();
    s.host().Delay(3);
    s.type("}").run();
    ASSERT_EQ(store.kept.size(), 1U);
    s.type(c.keys).run();
    EXPECT_EQ(store.removed, c.removed);
  }
}

TEST(RecoveryCopy, AStateFolderThatCannotBeWrittenIsSaidOnceAndEditingGoesOn) {
  TempFolder state;
  state.write("file", "not a folder");
  FileRecoveryStore store(state.file("file") + "/recovery", kKnitting, true);
  Session::Options o;
  o.recovery = &store;
  Session s(o);
  s.start();
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    s.type("65").run();
    s.host().Delay(3);
    s.type("}").run();
    store.Flush();
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "vortan: cannot keep a recovery copy in " + state.file("file") + "/recovery; editing goes on\n");
  EXPECT_EQ(s.state().frame.needleStitch, 19);
  EXPECT_FALSE(s.ended());
}

TEST(RecoveryCopy, OnAFullDiscTheCopyKeptBeforeStaysWhole) {
  TempFolder state;
  Session s;
  s.start();
  DoWork(s);
  KeepCopy(s.app(), state.path());
  const RecoveryCopy before = BuildRecoveryCopy(s.app());
  s.type("66+").run();
  const RecoveryCopy newer = BuildRecoveryCopy(s.app());
  // A process that may write files of at most 4 KB stands for a full disc.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (std::freopen(state.file("stderr").c_str(), "w", stderr) == nullptr) _exit(2);
    const rlimit small{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &small);
    FileRecoveryStore store(state.path(), kKnitting, true);
    store.KeepNow(newer);
    std::fflush(stderr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(state.read("stderr"),
            "vortan: cannot keep a recovery copy in " + state.path() + "; editing goes on\n");
  FileRecoveryStore store(state.path(), kKnitting, false);
  const std::optional<RecoveryCopy> kept = store.Kept();
  ASSERT_TRUE(kept.has_value());
  EXPECT_TRUE(kept->SameWork(before));
  for (const std::string& name : Files(state.path())) EXPECT_FALSE(name.ends_with(".vortan-work")) << name;
}

}  // namespace
}  // namespace vortan
