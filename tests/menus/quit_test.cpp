#include "menus/quit.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "core/keys.hpp"
#include "host/console_font.hpp"
#include "program/command_loop.hpp"
#include "program/startup.hpp"
#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::TempFolder;

// A script entry that stands for a moment without a key (the type-ahead a
// message drops is over by then).
const std::string kGap = "\x01gap";

class ClosingHost : public HeadlessHost {
 public:
  std::string PollKey() override {
    std::string k = HeadlessHost::PollKey();
    return k == kGap ? "" : k;
  }
};

// A drive that is not ready for the first few searches.
class SlowDriveMachine : public HostMachine {
 public:
  using HostMachine::HostMachine;
  int notReady = 0;
  std::string FindFirst(const std::string& pattern) override {
    if (notReady > 0) {
      --notReady;
      throw MachineError{kDriveNotReady};
    }
    return HostMachine::FindFirst(pattern);
  }
};

const Glyphs& Font() {
  const Glyphs& font = ProcessGlyphs();
  return font;
}

HostSettings InFolder(const TempFolder& folder) {
  HostSettings settings;
  settings.startFolder = folder.path();
  return settings;
}

// The program in a temporary folder whose companion program, when one is
// put there, is run and waited for instead of taking this process's place.
struct QuitRig {
  QuitRig()
      : machine(InFolder(folder), printer, "",
                MachineHooks{
                    .replaceProcess = [](const std::string& program, const std::vector<std::string>& args) {
                      RunAndWait(program, args);
                    }}) {
    run([&] {
      StartUp(app);
      BeginCommandLoop(app);
      RunCommandPasses(app);
    });
  }
  // The companion program writes its arguments to a file beside it.
  void PutCompanion(const std::string& name) {
    folder.write(name, "#!/bin/sh\necho \"$# $*\" > '" + folder.file("handed-over") + "'\n");
    chmod(folder.file(name).c_str(), 0755);
  }
  QuitRig& type(const std::string& script) {
    const Result<std::vector<std::string>> keys = ParseKeyScript(script);
    EXPECT_TRUE(keys) << keys.failure().text;
    if (keys) host.AddKeys(*keys);
    return *this;
  }
  void run() {
    run([&] { RunCommandPasses(app); });
  }
  template <class F>
  void run(F&& f) {
    if (ended) return;
    try {
      f();
      ended = true;  // the loop's own end (a repeated "Q") or a command's return
    } catch (const InputExhausted&) {
    } catch (const ProgramEnd& end) {
      ended = true;
      exitCode = end.exitCode;
    }
  }
  ScreenReader screen() const { return ScreenReader(console, console.VisiblePage()); }

  TempFolder folder;
  ClosingHost host;
  Console console{host, Font()};
  MemoryPrinter printer;
  SlowDriveMachine machine;
  App app{console, machine};
  bool ended = false;
  int exitCode = -1;
};

// A run that stops inside a prompt leaves that command unfinished, so each
// look at a prompt is the last thing a rig does.
TEST(Quit, AsksFirstWithTheMenuWordLit) {
  QuitRig r;
  r.type("Q").run();
  const auto screen = r.screen();
  EXPECT_EQ(screen.text(25, 8, 13), "Quit program?");
  EXPECT_EQ(screen.colourAt(25, 30), 14);  // the design is saved
  EXPECT_EQ(screen.text(15, 71, 4), "Quit");
  EXPECT_EQ(screen.colourAt(15, 71), 10);
}

TEST(Quit, AnyAnswerButYesReturnsToTheEditor) {
  QuitRig r;
  r.type("Qn").run();
  EXPECT_FALSE(r.ended);
  const auto screen = r.screen();
  EXPECT_EQ(screen.text(25, 4, 4), "Row:");
  testing::ExpectMenuWordAtRest(screen, 15, "Quit");
  EXPECT_TRUE(r.console.InGraphicsMode());
  r.type("Qy").run();
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(r.console.InGraphicsMode());
  EXPECT_FALSE(r.folder.exists("handed-over"));
}

TEST(Quit, WithUnsavedChangesOffersToSaveInstead) {
  {
    QuitRig r;
    r.type("5Q").run();
    const auto screen = r.screen();
    EXPECT_EQ(screen.text(25, 4, 32), "Whole design has not been saved ");
    EXPECT_EQ(screen.text(15, 71, 4), "Quit");
    EXPECT_EQ(screen.colourAt(15, 71), 12);
  }
  {
    QuitRig r;
    r.type("5Qx\\[").run();  // Esc cancels; other keys are ignored
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.screen().text(25, 4, 4), "Row:");
    EXPECT_FALSE(r.app.state.design.designSaved);
  }
  {
    QuitRig r;
    r.type("5Qy").run();  // Y: the Save command comes next, nothing ends
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.app.state.prompt.commandKey, "S");
  }
  {
    QuitRig r;
    r.type("5Qn").run();  // N: quit without saving, and without asking again
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.console.InGraphicsMode());
  }
}

TEST(Quit, HandsOverToTheCompanionProgramWithTheDesignName) {
  QuitRig r;
  r.PutCompanion("dedaviza.exe");
  // Never run in its place, though DOS would take the name alone first.
  r.folder.write("DEDAVIZA", "#!/bin/sh\necho wrong > '" + r.folder.file("handed-over") + "'\n");
  chmod(r.folder.file("DEDAVIZA").c_str(), 0755);
  r.app.state.design.designName = "ROSE      ";
  r.type("Qy").run();
  EXPECT_TRUE(r.ended);
  EXPECT_FALSE(r.console.InGraphicsMode());
  ASSERT_TRUE(r.folder.exists("handed-over"));
  EXPECT_EQ(r.folder.read("handed-over"), "1 ROSE\n");
}

TEST(Quit, DriveNotReadyIsReportedAndTheSearchRepeated) {
  QuitRig r;
  r.PutCompanion("DEDAVIZA.EXE");
  r.machine.notReady = 2;
  r.type("Qy");
  for (int i = 0; i < 2; ++i) r.host.AddKeys({kGap, " "});  // a key for each message
  r.run();
  EXPECT_TRUE(r.ended);
  const std::string& shown = r.host.Terminal();
  const std::string message = "Unable to exit to system - make sure disc is in drive";
  const auto first = shown.find(message);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(shown.find(message, first + 1), std::string::npos);
  EXPECT_EQ(r.folder.read("handed-over"), "1 UNTITLED\n");
}

TEST(Quit, RepeatOfQuitEndsAtOnce) {
  QuitRig r;
  r.type("5RQ\\R3\\R").run();
  EXPECT_TRUE(r.ended);
  EXPECT_TRUE(r.console.InGraphicsMode());  // the quit command never ran
}

TEST(Quit, ClosingTheWindowAsksAsQuitDoes) {
  QuitRig r;
  r.host.AddCloseRequest();
  r.run();
  EXPECT_EQ(r.screen().text(25, 8, 13), "Quit program?");
  r.type("y").run();
  EXPECT_TRUE(r.ended);
}

TEST(Quit, AClosedWindowWaitsForThePromptInProgress) {
  QuitRig r;
  r.type("C");
  r.host.AddCloseRequest();
  r.type("d");  // the colour menu finishes first
  r.run();
  EXPECT_EQ(r.app.state.design.foreColour, 3);
  EXPECT_EQ(r.screen().text(25, 8, 13), "Quit program?");
}

TEST(Quit, AClosedWindowLeavesTheKnittingViewAndAsks) {
  QuitRig r;
  setenv("XDG_STATE_HOME", r.folder.file("state").c_str(), 1);
  r.type("G ");
  r.host.AddCloseRequest();
  r.run();
  EXPECT_EQ(r.screen().text(25, 8, 13), "Quit program?");
  EXPECT_EQ(r.screen().text(2, 71, 7), "OPTIONS");
  EXPECT_EQ(r.host.Title(), "UNTITLED - VORTAN");
}

TEST(Quit, ClosingAgainDuringTheQuestionsChangesNothing) {
  {
    QuitRig r;
    r.type("5");
    r.host.AddCloseRequest();
    r.host.AddCloseRequest();  // while the save offer is shown
    r.type("\\[");
    r.run();
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.screen().text(25, 4, 4), "Row:");  // not asked again
    EXPECT_FALSE(r.app.state.design.designSaved);
  }
  {
    QuitRig r;
    r.host.AddCloseRequest();
    r.host.AddCloseRequest();  // while "Quit program?" is shown
    r.type("n");
    r.run();
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.screen().text(25, 4, 4), "Row:");
  }
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// Auto 1 plays on until Esc: in Otherview it moves the needle and types
// keys; the other types none. Keys come at a person's pace, so the close
// comes while the auto plays and Esc while the question is shown.
TEST(Quit, ClosingTheWindowStopsAPlayingAutoThenAsks) {
  for (const std::string auto1 : {"${:A6{$A{L", "{:A{$A{L"}) {
    SCOPED_TRACE(auto1);
    Session::Options o;
    o.paced = true;
    Session s(o);
    s.start();
    s.state().autos.autoTexts[1] = auto1;
    s.state().autos.autoDefined[1] = true;
    bool asked = false;
    s.host().OnIdle([&] {
      if (s.screen().text(25, 8, 13) == "Quit program?") {
        asked = true;
        EXPECT_FALSE(s.state().autos.autoPlaying);
        EXPECT_EQ(s.screen(0).text(9, 72, 3), "uto");
        EXPECT_EQ(s.screen(0).colourAt(9, 72), 7);
      }
    });
    s.type("\\1");
    s.host().AddCloseRequest();
    // Esc answers the question; no auto plays on, and the next key is a command.
    s.type("\\[W");
    s.run();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(s.ended());
    EXPECT_FALSE(s.state().autos.autoPlaying);
    EXPECT_EQ(s.state().design.windowColour, 0);
  }
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// "Yes" to saving first, after a close of the window, ends the program once
// the whole design is saved; typed "Q" queues the Save and stays, and a
// cancelled save stays too.
TEST(Quit, AClosedWindowAnsweredYesEndsAfterTheWholeSave) {
  struct Case {
    bool close;
    const char* keys;
    bool ended, saved;
  };
  for (const Case& c : {Case{true, "y\\BROSE\\R", true, true}, Case{true, "y\\[", false, false},
                        Case{false, "Qy\\BROSE\\R", false, true}}) {
    SCOPED_TRACE(c.keys);
    QuitRig r;
    r.type("5");
    if (c.close) r.host.AddCloseRequest();
    r.type(c.keys).run();
    EXPECT_EQ(r.ended, c.ended);
    EXPECT_EQ(r.folder.exists("ROSE.KD"), c.saved);
    if (c.saved) {
      EXPECT_EQ(r.folder.read("ROSE.KD").size(), static_cast<std::size_t>(32 + 180 * 180));
    }
    if (c.ended) {
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_FALSE(r.console.InGraphicsMode());
    } else {
      EXPECT_EQ(r.screen().text(25, 4, 4), "Row:") << "not asked again";
    }
  }
}

}  // namespace
}  // namespace vortan
