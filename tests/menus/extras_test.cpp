#include "menus/extras.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "display/fake_host.hpp"
#include "frame/frame_fixture.hpp"
#include "host/clock_text.hpp"
#include "host/host_machine.hpp"
#include "host/printer_sink.hpp"
#include "support/expectations.hpp"
#include "support/pictures.hpp"
#include "support/session.hpp"
#include "support/shots.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::Shots;
using testing::TypeThenPause;

const std::string kFrameMenu = "Auto-save, Date, Read manual, Swap colours, Time, or Esc to Cancel";

void ExpectMenuWordAtRest(const ScreenReader& screen) {
  testing::ExpectMenuWordAtRest(screen, 23, "X extras");
}

TEST(Extras, TheMenuLineWaitsForAChoiceAndMarkersAreOneOnlyInOtherview) {
  Session s;
  s.start();
  Shots shots(s);
  TypeThenPause(s, "XM");
  s.type("\\[").run();
  const ScreenReader menu = shots.screen(0);
  EXPECT_EQ(menu.text(25, 3, static_cast<int>(kFrameMenu.size())), kFrameMenu);
  for (int col : {3, 14, 20, 33, 47, 56}) EXPECT_EQ(menu.colourAt(25, col), 14) << col;
  for (int col : {4, 15, 21, 34, 48, 53, 60}) EXPECT_EQ(menu.colourAt(25, col), 15) << col;
  EXPECT_EQ(menu.text(23, 71, 8), "X extras");
  EXPECT_EQ(menu.colourAt(23, 71), 10);
  EXPECT_EQ(shots.screen(1).text(25, 4, 5), "Row: ");
  ExpectMenuWordAtRest(shots.screen(1));

  TypeThenPause(s, "OX");
  s.type("M").run();
  const std::string otherview = "Auto-save, Date, Read manual, Swap colours, Time, Markers, or Esc ";
  EXPECT_EQ(shots.screen(2).text(25, 3, static_cast<int>(otherview.size()) + 9),
            otherview + std::string(9, ' '));
  EXPECT_EQ(shots.screen(2).colourAt(25, 53), 14);
  EXPECT_EQ(shots.screen(3).text(25, 16, 41), "No top or end markers set - press any key");
}

TEST(Extras, TheDateIsShownDayFirstUnlessTheAutoFileAskedForUsDates) {
  for (bool usa : {false, true}) {
    Session s;
    s.start();
    s.state().autos.usaDate = usa;
    Shots shots(s);
    s.type("XD").run();
    const ScreenReader line = shots.screen(0);
    const std::string date = s.app().machine.FormatNow(usa ? "mm/dd/yy" : "dd/mm/yy");
    const std::string expected = "The current date is " + date + " - press any key to continue";
    EXPECT_EQ(line.text(25, 8, static_cast<int>(expected.size())), expected) << usa;
    EXPECT_EQ(line.colourAt(25, 8), 15);
    EXPECT_EQ(line.colourAt(25, 20), 10);
    EXPECT_EQ(line.colourAt(25, 28), 10);
    EXPECT_EQ(line.colourAt(25, 45), 14);
  }
}

TEST(Extras, TheClockRunsUntilAKeyWhichIsNotACommand) {
  Session s;
  s.start();
  Shots shots(s);
  TypeThenPause(s, "XT");
  s.host().AddPause();
  s.host().AddPause();
  s.type("K").run();
  ASSERT_GE(shots.size(), 3U);
  const std::string first = shots.screen(0).text(25, 28, 8);
  const std::string second = shots.screen(1).text(25, 28, 8);
  EXPECT_EQ(shots.screen(0).text(25, 8, 20), "The current time is ");
  EXPECT_EQ(shots.screen(0).colourAt(25, 28), 10);
  auto seconds = [](const std::string& t) {
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 + std::stoi(t.substr(6, 2));
  };
  const int step = (seconds(second) - seconds(first) + 86400) % 86400;
  EXPECT_TRUE(step == 1 || step == 2) << first << " " << second;
  EXPECT_NE(s.screen().text(3, 30, 10), "<KEY LIST>");
  EXPECT_EQ(s.screen().text(25, 4, 5), "Row: ");
  ExpectMenuWordAtRest(s.screen());
}

// A window's host: a wait for input with no frame due sleeps until an event
// comes, and here none comes; timed waits pass on the virtual clock.
class EventlessWindowHost : public test::FakeHost {
 public:
  struct Blocked {};
  void IdleUntilInput() override { throw Blocked{}; }
  // The clock's place on row 25 at each timed wait.
  void WaitSeconds(double seconds) override {
    if (console != nullptr) shown.insert(ScreenReader(*console, 0).text(25, 28, 8));
    FakeHost::WaitSeconds(seconds);
  }
  const Console* console = nullptr;
  std::set<std::string> shown;
};

TEST(Extras, TheClockRunsOnInAWindowWhereNothingHappensButTime) {
  Session s;
  s.start();
  EventlessWindowHost host;
  host.lateKey = "K";
  host.keyAt = 3.5;
  Console con(host, test::TestFont());
  con.SetGraphicsMode(0, 0);
  const auto start = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  MachineHooks hooks;
  hooks.now = [&] {
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(host.now));
  };
  HostSettings settings;
  settings.startFolder = s.folder().path();
  MemoryPrinter printer;
  HostMachine machine(settings, printer, "", hooks);
  App app(con, machine);
  app.state = s.state();
  host.keys.push_back("T");
  host.console = &con;
  EXPECT_NO_THROW(ExtrasCommand(app));
  std::set<std::string> seconds;
  for (int i = 0; i <= 3; ++i) seconds.insert(TimeOfDayText(start + std::chrono::seconds(i)));
  EXPECT_EQ(host.shown, seconds);
  EXPECT_EQ(ScreenReader(con, 0).text(25, 4, 5), "Row: ");
  EXPECT_TRUE(host.keys.empty());
}

TEST(Extras, SwapExchangesTheColoursOfTheDesign) {
  Session s;
  s.start();
  SetCellColour(s.state().design, 3, 4, 7);
  SetCellColour(s.state().design, 5, 6, 4);
  s.type("XSY").run();
  EXPECT_EQ(CellColour(s.state().design, 3, 4), 1);
  EXPECT_EQ(CellColour(s.state().design, 4, 4), 7);
  EXPECT_EQ(CellColour(s.state().design, 5, 6), 4);
}

class Manual : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "manual line " + std::to_string(i) + "\r\n";
    manual = text;
  }
  // The frame view before the manual, with a picture that shows any shift.
  testing::Picture Prepare(Session& s) {
    s.start();
    testing::FillPattern(s.state());
    testing::PlaceWindow(s, 30, 40, 5, 6);
    return testing::WholePage(s.console(), 0);
  }
  std::string manual;
};

TEST_F(Manual, TheBuiltInReaderPagesThroughTheManualAndTheScreenComesBack) {
  Session s;
  s.folder().write("vezudera.rod", manual);
  const auto before = Prepare(s);
  Shots shots(s);
  for (const char* keys : {"XR", "\\D", "\\E", "\\^", "\\D", "\\H", "\\V", "\\["}) TypeThenPause(s, keys);
  s.type(" ").run();
  const struct {
    std::size_t shot;
    int firstLine;
  } pages[] = {{0, 1}, {1, 25}, {2, 37}, {3, 36}, {4, 37}, {5, 1}, {6, 2}};
  for (const auto& page : pages) {
    const ScreenReader screen = shots.screen(page.shot);
    EXPECT_EQ(screen.text(1, 1, 16), ("manual line " + std::to_string(page.firstLine) + "    ").substr(0, 16))
        << page.shot;
    EXPECT_EQ(screen.text(24, 1, 16),
              ("manual line " + std::to_string(page.firstLine + 23) + "    ").substr(0, 16))
        << page.shot;
    EXPECT_EQ(screen.colourAt(1, 1), 7);
  }
  EXPECT_EQ(shots.screen(0).text(25, 2, 35), "VEZUDERA.ROD lines 1-24 of 60  PgUp");
  EXPECT_EQ(shots.screen(0).colourAt(25, 2), 10);
  const ScreenReader back = shots.screen(7);
  EXPECT_EQ(back.text(25, 1, 36), "<Press any key to return to VORTAN> ");
  EXPECT_EQ(back.colourAt(25, 1), 15);
  EXPECT_EQ(back.text(1, 1, 10), std::string(10, ' '));
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "page");
}

TEST_F(Manual, OtherviewModeGetsItsWholeDesignAndMenuBack) {
  Session s;
  s.folder().write("VEZUDERA.ROD", manual);
  Prepare(s);
  s.type("O").run();
  const auto before = testing::WholePage(s.console(), 0);
  s.type("XR\\[ ").run();
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "otherview");
  EXPECT_EQ(s.state().otherview.viewMode, 1);
}

TEST_F(Manual, TheManualBesideTheInstalledProgramIsReadWhenTheFolderHasNone) {
  testing::TempFolder installed;
  installed.write("VEZUDERA.ROD", manual);
  Session::Options options;
  options.installFolder = installed.path();
  Session s(options);
  Prepare(s);
  Shots shots(s);
  s.type("XR").run();
  EXPECT_EQ(shots.screen(0).text(1, 1, 13), "manual line 1");
}

TEST_F(Manual, WithoutAManualTheFileIsNotFoundAfterTheScreenIsBack) {
  Session s;
  const auto before = Prepare(s);
  Shots shots(s);
  TypeThenPause(s, "XR");
  TypeThenPause(s, " ");
  s.host().AddPause();
  s.type(" ").run();
  EXPECT_EQ(shots.screen(0).text(25, 1, 36), "<Press any key to return to VORTAN> ");
  const ScreenReader reported = shots.screen(1);
  EXPECT_EQ(reported.text(25, 21, 30), "File not found - press any key");
  EXPECT_EQ(reported.colourAt(25, 21), 12);
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "page");
}

TEST_F(Manual, AReaderProgramInTheFolderIsRunWithTheManualsName) {
  Session s;
  s.folder().write("VEZUDERA.ROD", manual);
  s.folder().write("read.exe", "#!/bin/sh\necho \"$@\" > '" + s.folder().file("ARGS.TXT") + "'\n");
  const auto before = Prepare(s);
  Shots shots(s);
  // Not executable: the built-in reader stands in.
  TypeThenPause(s, "XR");
  s.type("\\[ ").run();
  EXPECT_EQ(shots.screen(0).text(1, 1, 13), "manual line 1");
  EXPECT_FALSE(s.folder().exists("ARGS.TXT"));

  // Executable but no program the system can start: never run as a script.
  s.folder().write("read.exe", "echo \"$@\" > '" + s.folder().file("ARGS.TXT") + "'\n");
  std::filesystem::permissions(s.folder().file("read.exe"), std::filesystem::perms::owner_all);
  TypeThenPause(s, "XR");
  s.type("\\[ ").run();
  EXPECT_EQ(shots.screen(2).text(1, 1, 13), "manual line 1");
  EXPECT_FALSE(s.folder().exists("ARGS.TXT"));

  s.folder().write("read.exe", "#!/bin/sh\necho \"$@\" > '" + s.folder().file("ARGS.TXT") + "'\n");
  TypeThenPause(s, "XR");
  s.type(" ").run();
  EXPECT_EQ(s.folder().read("ARGS.TXT"), "/c /g /s /l VEZUDERA.ROD\n");
  const ScreenReader ran = shots.screen(4);
  EXPECT_EQ(ran.text(1, 1, 37), "Loading VEZUDERA.ROD via READ.EXE ...");
  EXPECT_EQ(ran.colourAt(1, 1), 7);
  EXPECT_EQ(ran.text(25, 1, 36), "<Press any key to return to VORTAN> ");
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "page");
}

}  // namespace
}  // namespace vortan
