// Copies of unsaved work when several programs start in one folder: each
// keeps its own, and only those of programs that have ended are offered.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "host/recovery_store.hpp"
#include "program/pattern_design.hpp"
#include "program/recovery_copy.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::TempFolder;

constexpr const char* kFolder = "/home/ann/knitting";

// The copy a session would keep of its design under that name, one cell painted.
RecoveryCopy WorkNamed(const std::string& name, int stitch) {
  Session s;
  s.start();
  s.state().design.designName = name + std::string(10 - name.size(), ' ');
  s.state().design.designGrid[static_cast<std::size_t>(stitch)] = 9;
  s.state().design.designSaved = false;
  RecoveryCopy copy = BuildRecoveryCopy(s.app());
  copy.time = "27/01/02 00:10";
  return copy;
}

// A copy kept by a program that has ended, made older by the minutes given.
std::string EndedProgramsCopy(const TempFolder& state, const RecoveryCopy& copy, int minutesAgo) {
  FileRecoveryStore store(state.path(), kFolder, true);
  store.KeepNow(copy);
  const std::string text = state.file(store.OwnName() + ".txt");
  std::filesystem::last_write_time(text,
                                   std::filesystem::last_write_time(text) - std::chrono::minutes(minutesAgo));
  return store.OwnName();
}

TEST(RecoveryOwners, TwoProgramsInOneFolderEachKeepTheirOwnCopyAndLoseNothing) {
  TempFolder state;
  const RecoveryCopy rose = WorkNamed("ROSE", 100), tulip = WorkNamed("TULIP", 200);
  {
    FileRecoveryStore a(state.path(), kFolder, true), b(state.path(), kFolder, true);
    a.KeepNow(rose);
    b.KeepNow(tulip);
    a.KeepNow(WorkNamed("ROSE", 101));
    a.KeepNow(rose);
    EXPECT_NE(a.OwnName(), b.OwnName());
    // While both run, a third start is offered neither.
    FileRecoveryStore third(state.path(), kFolder, false);
    EXPECT_FALSE(third.Kept().has_value());
  }
  // Both ended without saving (as a crash leaves them): both are offered.
  FileRecoveryStore next(state.path(), kFolder, false);
  std::vector<std::string> kept;
  while (const std::optional<RecoveryCopy> copy = next.Kept()) {
    EXPECT_TRUE(copy->SameWork(rose) || copy->SameWork(tulip));
    kept.push_back(copy->details.substr(0, 15));
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"name=ROSE      ", "name=TULIP     "}));
}

TEST(RecoveryOwners, ARunningProgramsCopyIsNeverOfferedSetAsideOrRemovedByAnother) {
  TempFolder state;
  const RecoveryCopy rose = WorkNamed("ROSE", 100);
  std::optional<FileRecoveryStore> running(std::in_place, state.path(), kFolder, true);
  running->KeepNow(rose);
  const std::string text = state.read(running->OwnName() + ".txt");
  // A second window in the folder: no question; its own work, saved, and
  // its confirmed quit remove nothing of the first one's.
  {
    FileRecoveryStore second(state.path(), kFolder, true);
    Session::Options o;
    o.recovery = &second;
    Session s(o);
    s.type("n");
    s.start();
    EXPECT_EQ(s.host().Terminal().find("Recover it?"), std::string::npos) << s.host().Terminal();
    s.type("5").run();
    s.host().Delay(3);
    s.type("}").run();
    second.Flush();
    EXPECT_TRUE(state.exists(second.OwnName() + ".txt"));
    s.type("QN").run();
    second.Flush();
    EXPECT_FALSE(state.exists(second.OwnName() + ".txt"));
  }
  EXPECT_EQ(state.read(running->OwnName() + ".txt"), text);
  EXPECT_FALSE(state.exists("set-aside"));
  // Once it has ended, the next start is offered it.
  running.reset();
  FileRecoveryStore next(state.path(), kFolder, false);
  const std::optional<RecoveryCopy> offered = next.Kept();
  ASSERT_TRUE(offered.has_value());
  EXPECT_TRUE(offered->SameWork(rose));
}

TEST(RecoveryOwners, CopiesAreOfferedNewestFirstEachWithItsLinesAndYesTakesOneTheRestStay) {
  TempFolder state;
  const RecoveryCopy rose = WorkNamed("ROSE", 100), tulip = WorkNamed("TULIP", 200),
                     iris = WorkNamed("IRIS", 300);
  EndedProgramsCopy(state, rose, 30);
  const std::string tulipName = EndedProgramsCopy(state, tulip, 20);
  const std::string irisName = EndedProgramsCopy(state, iris, 10);
  FileRecoveryStore store(state.path(), kFolder, true);
  Session::Options o;
  o.recovery = &store;
  Session s(o);
  s.type("nY");
  s.start();
  // IRIS, the newest, set aside with a line that names where; then TULIP taken.
  const std::string& terminal = s.host().Terminal();
  const std::size_t irisAt = terminal.find("An unsaved design IRIS of 02/01/27 00:10 was kept.\nRecover it?");
  const std::size_t asideAt = terminal.find("It is set aside as " + state.path() + "/set-aside/");
  const std::size_t tulipAt =
      terminal.find("An unsaved design TULIP of 02/01/27 00:10 was kept.\nRecover it?");
  ASSERT_NE(irisAt, std::string::npos) << terminal;
  EXPECT_LT(irisAt, asideAt) << terminal;
  EXPECT_LT(asideAt, tulipAt) << terminal;
  EXPECT_EQ(terminal.find("ROSE"), std::string::npos) << terminal;
  EXPECT_FALSE(state.exists(irisName + ".txt"));
  EXPECT_EQ(s.state().design.designName, "TULIP     ");
  // TULIP's copy is the program's own now: newer work replaces it, no other start is offered it.
  EXPECT_EQ(store.OwnName(), tulipName);
  s.type("6+").run();
  s.host().Delay(3);
  s.type("}").run();
  store.Flush();
  EXPECT_NE(state.read(tulipName + ".txt"), std::string());
  {
    FileRecoveryStore other(state.path(), kFolder, false);
    const std::optional<RecoveryCopy> left = other.Kept();
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(left->SameWork(rose)) << "ROSE stays for the next start";
    EXPECT_FALSE(other.Kept().has_value());
  }
  // Saved whole, the program's copy goes, and ROSE is still there.
  s.type("S\\R").run();
  store.Flush();
  EXPECT_FALSE(state.exists(tulipName + ".txt"));
  FileRecoveryStore after(state.path(), kFolder, false);
  const std::optional<RecoveryCopy> rest = after.Kept();
  ASSERT_TRUE(rest.has_value());
  EXPECT_TRUE(rest->SameWork(rose));
}

TEST(RecoveryOwners, AnOpenedFileNeverReplacesRecoveredWork) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Y" : "No");
    TempFolder state;
    EndedProgramsCopy(state, WorkNamed("TULIP", 200), 5);
    FileRecoveryStore store(state.path(), kFolder, false);
    Session::Options o;
    o.recovery = &store;
    o.open = "ROSE";
    Session s(o);
    s.folder().write("ROSE.KD", testing::PatternDesign());
    s.type(yes ? "Y" : "n");
    s.start();
    if (yes) {
      EXPECT_EQ(s.state().design.designName, "TULIP     ");
      EXPECT_EQ(s.state().design.designGrid[200], 9);
      EXPECT_EQ(s.screen().text(25, 1, 80),
                "ROSE.KD was not opened: the recovered design is shown" + std::string(80 - 53, ' '));
      EXPECT_EQ(s.screen().colourAt(25, 1), 15);
      // The first key ends the line and is handled as any other.
      const int stitch = s.state().frame.needleStitch;
      s.type("6").run();
      EXPECT_EQ(s.state().frame.needleStitch, stitch + 1);
      EXPECT_EQ(s.screen().text(25, 1, 80).find("was not opened"), std::string::npos);
      EXPECT_FALSE(s.state().design.designSaved);
    } else {
      EXPECT_EQ(s.state().design.designName, "ROSE      ");
      EXPECT_TRUE(s.state().design.designSaved);
    }
  }
}

TEST(RecoveryOwners, TheLockOfAProgramThatEndedWithNoCopyIsClearedTheLockOfARunningOneStays) {
  TempFolder state;
  FileRecoveryStore running(state.path(), kFolder, true);
  running.KeepNow(WorkNamed("ROSE", 100));
  running.Remove();
  running.Flush();
  ASSERT_TRUE(state.exists(running.OwnName() + ".lock"));
  // What a program killed after its copy was removed leaves behind.
  const std::string ended = FileRecoveryStore(state.path(), kFolder, false).Stem() + "~1-2-3.lock";
  state.write(ended, "");
  FileRecoveryStore next(state.path(), kFolder, false);
  EXPECT_FALSE(next.Kept().has_value());
  EXPECT_FALSE(state.exists(ended));
  EXPECT_TRUE(state.exists(running.OwnName() + ".lock"));
}

TEST(RecoveryOwners, AFolderOrAnOversizedFileAtACopysNamesIsSetAsideAndTheStartGoesOn) {
  const struct {
    const char* suffix;
    bool folder;  // else a file larger than a design can be
  } cases[] = {{".txt", true}, {"-1.KD", true}, {"-1.KD", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.suffix) + (c.folder ? " a folder" : " an oversized file"));
    TempFolder state;
    const std::string name = EndedProgramsCopy(state, WorkNamed("ROSE", 100), 1);
    const std::string path = state.file(name + c.suffix);
    std::filesystem::remove(path);
    if (c.folder) {
      std::filesystem::create_directory(path);
    } else {
      state.write(name + c.suffix, "");
      std::filesystem::resize_file(path, 1 << 20);
    }
    FileRecoveryStore store(state.path(), kFolder, false);
    Session::Options o;
    o.recovery = &store;
    Session s(o);
    ::testing::internal::CaptureStderr();
    s.start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is damaged; it is set aside"), std::string::npos) << err;
    EXPECT_EQ(s.host().Terminal().find("Recover it?"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    s.type("6").run();
    EXPECT_EQ(s.state().frame.needleStitch, 17);
  }
}

}  // namespace
}  // namespace vortan
