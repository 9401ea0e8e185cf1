// The state folder turned against the program: whatever stands at a copy's
// names, the start goes on, and nothing is written through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "host/recovery_store.hpp"
#include "program/recovery_copy.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

namespace fs = std::filesystem;
using testing::Session;
using testing::TempFolder;

constexpr const char* kFolder = "/home/ann/knitting";

RecoveryCopy SomeWork(int stitch, const std::string& name = "ROSE      ") {
  Session s;
  s.start();
  s.state().design.designName = name;
  s.state().design.designGrid[static_cast<std::size_t>(stitch)] = 9;
  RecoveryCopy copy = BuildRecoveryCopy(s.app());
  copy.time = "27/01/02 00:10";
  return copy;
}

// A copy kept by a program that has ended; returns its name.
std::string EndedCopy(const TempFolder& state, const RecoveryCopy& copy) {
  FileRecoveryStore store(state.path(), kFolder, true);
  store.KeepNow(copy);
  return store.OwnName();
}

void Replace(const std::string& path, void (*by)(const std::string&, const TempFolder&),
             const TempFolder& away) {
  fs::rename(path, away.file("moved"));
  by(path, away);
}

TEST(RecoveryHostile, WhatStandsAtACopysNamesIsSetAsideAndTheStartGoesOn) {
  const struct {
    const char* what;
    const char* suffix;  // ".txt" or "-1.KD"
    void (*by)(const std::string& path, const TempFolder& away);
  } cases[] = {
      {"a folder", ".txt", [](const std::string& p, const TempFolder&) { fs::create_directory(p); }},
      {"a FIFO", ".txt",
       [](const std::string& p, const TempFolder&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"a link", ".txt",
       [](const std::string& p, const TempFolder& a) { fs::create_symlink(a.file("moved"), p); }},
      {"a huge file", ".txt",
       [](const std::string& p, const TempFolder&) {
         ASSERT_EQ(truncate(p.c_str(), 0), 0);
         ASSERT_EQ(truncate(p.c_str(), 1LL << 30), 0);
       }},
      {"a folder", "-1.KD", [](const std::string& p, const TempFolder&) { fs::create_directory(p); }},
      {"a FIFO", "-1.KD",
       [](const std::string& p, const TempFolder&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"a link", "-1.KD",
       [](const std::string& p, const TempFolder& a) { fs::create_symlink(a.file("moved"), p); }},
      {"a huge file", "-1.KD",
       [](const std::string& p, const TempFolder&) {
         std::FILE* f = std::fopen(p.c_str(), "w");
         ASSERT_NE(f, nullptr);
         std::fclose(f);
         ASSERT_EQ(truncate(p.c_str(), 1LL << 30), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " at " + c.suffix);
    TempFolder state, away;
    const std::string name = EndedCopy(state, SomeWork(100));
    const std::string path = state.file(name + c.suffix);
    if (std::string(c.what) == "a huge file") {
      c.by(path, away);
    } else {
      Replace(path, c.by, away);
    }
    FileRecoveryStore store(state.path(), kFolder, false);
    Session::Options o;
    o.recovery = &store;
    Session s(o);
    ::testing::internal::CaptureStderr();
    s.start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("is damaged; it is set aside"), std::string::npos) << err;
    EXPECT_EQ(s.host().Terminal().find("Recover it?"), std::string::npos);
    EXPECT_EQ(s.state().design.designName, "UNTITLED  ");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "moved aside";
    // The start went on to the editing screen.
    s.type("6").run();
    EXPECT_EQ(s.state().frame.needleStitch, 17);
  }
}

TEST(RecoveryHostile, TwoProgramsKilledInOneFolderLoseNothing) {
  TempFolder state;
  const RecoveryCopy works[] = {SomeWork(100, "ROSE      "), SomeWork(200, "TULIP     ")};
  // Each keeps its copy, says so, and waits to be killed.
  pid_t children[2];
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) {
      FileRecoveryStore store(state.path(), kFolder, true);
      store.KeepNow(works[i]);
      if (write(ready[1], "k", 1) != 1) _exit(2);
      for (;;) pause();
    }
  }
  char k[2];
  ASSERT_EQ(read(ready[0], k, 1) + read(ready[0], k + 1, 1), 2);
  {
    // While they run, nothing of theirs is offered.
    FileRecoveryStore meanwhile(state.path(), kFolder, false);
    EXPECT_FALSE(meanwhile.Kept().has_value());
  }
  for (const pid_t child : children) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  close(ready[0]);
  close(ready[1]);
  FileRecoveryStore next(state.path(), kFolder, false);
  int found = 0;
  while (const std::optional<RecoveryCopy> copy = next.Kept()) {
    found += copy->SameWork(works[0]) ? 1 : copy->SameWork(works[1]) ? 10 : 100;
  }
  EXPECT_EQ(found, 11) << "each program's work, once";
}

TEST(RecoveryHostile, ALinkAtACopysNameIsReplacedNeverWrittenThrough) {
  for (const char* suffix : {"-2.KD", ".txt"}) {
    SCOPED_TRACE(suffix);
    TempFolder state, elsewhere;
    elsewhere.write("ROSE.KD", "a design of the user's");
    std::optional<FileRecoveryStore> store(std::in_place, state.path(), kFolder, true);
    store->KeepNow(SomeWork(100));
    const std::string planted = state.file(store->OwnName() + suffix);
    fs::remove(planted);
    fs::create_symlink(elsewhere.file("ROSE.KD"), planted);
    const RecoveryCopy newer = SomeWork(101);
    store->KeepNow(newer);
    EXPECT_EQ(elsewhere.read("ROSE.KD"), "a design of the user's");
    EXPECT_FALSE(fs::is_symlink(planted));
    store.reset();
    FileRecoveryStore next(state.path(), kFolder, false);
    const std::optional<RecoveryCopy> kept = next.Kept();
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->SameWork(newer));
  }
}

TEST(RecoveryHostile, TheFoldersItMakesAreTheUsersAlone) {
  TempFolder base;
  const std::string folder = base.file("state/vortan/recovery");
  {
    FileRecoveryStore store(folder, kFolder, true);
    store.KeepNow(SomeWork(100));
  }
  FileRecoveryStore next(folder, kFolder, false);
  ASSERT_TRUE(next.Kept().has_value());
  next.SetAside(false);
  for (const std::string& f :
       {base.file("state"), base.file("state/vortan"), folder, folder + "/set-aside"}) {
    struct stat st {};
    ASSERT_EQ(stat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_mode & 0777, 0700U) << f;
  }
}

// Rewrites the name= and time= fields of a kept copy's text.
void RewriteFields(const TempFolder& state, const std::string& name, const std::string& designName,
                   const std::string& time) {
  std::string text = state.read(name + ".txt");
  const std::size_t n = text.find("\nname=") + 6;
  text.replace(n, text.find('\n', n) - n, designName);
  const std::size_t t = text.find("\ntime=") + 6;
  text.replace(t, text.find('\n', t) - t, time);
  state.write(name + ".txt", text);
}

TEST(RecoveryHostile, ANameThatNamesAFileElsewhereBringsTheWorkBackUntitled) {
  const struct {
    const char* name;
    const char* back;
  } cases[] = {
      {"SUB\\ETC   ", "UNTITLED  "},
      {"..\\ETC    ", "UNTITLED  "},
      {"A:B       ", "UNTITLED  "},
      {"A/B       ", "UNTITLED  "},
      {"ROSE.KD   ", "UNTITLED  "},
      {"\x1b]0;X\x07   ", "UNTITLED  "},
      {"LONGERNAME1", "UNTITLED  "},
      // Names the program gives, which the Save-as field would not take, stay.
      {"MY-ROSE   ", "MY-ROSE   "},
      {"ROSE      ", "ROSE      "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder state;
    const RecoveryCopy work = SomeWork(100);
    const std::string name = EndedCopy(state, work);
    RewriteFields(state, name, c.name, "27/01/02 00:10");
    FileRecoveryStore store(state.path(), kFolder, false);
    Session::Options o;
    o.recovery = &store;
    Session s(o);
    s.type("Y");
    s.start();
    EXPECT_EQ(s.state().design.designName, c.back);
    EXPECT_EQ(s.state().design.designGrid, work.design.substr(32)) << "the work comes back";
    EXPECT_EQ(s.host().Terminal().find_first_of("\x1b\x07"), std::string::npos);
    EXPECT_FALSE(fs::exists(state.file("set-aside"))) << "nothing is set aside for its name";
    s.type("S\\R").run();
    const std::string saved =
        s.folder().file(std::string(c.back, c.back + std::string(c.back).find(' ')) + ".KD");
    EXPECT_TRUE(fs::is_regular_file(saved)) << saved;
    EXPECT_TRUE(s.state().design.designSaved);
  }
}

TEST(RecoveryHostile, ControlBytesOfTheCopyNeverReachTheTerminal) {
  TempFolder state;
  const std::string name = EndedCopy(state, SomeWork(100));
  RewriteFields(state, name, "ROSE      ", "\x1b]0;owned\x07 \x1b[2J");
  FileRecoveryStore store(state.path(), kFolder, false);
  Session::Options o;
  o.recovery = &store;
  Session s(o);
  s.type("n");
  s.start();
  const std::string& terminal = s.host().Terminal();
  EXPECT_NE(terminal.find("An unsaved design ROSE of ?]0;owned? ?[2J was kept."), std::string::npos)
      << terminal;
  EXPECT_EQ(terminal.find_first_of("\x1b\x07"), std::string::npos);
}

}  // namespace
}  // namespace vortan
