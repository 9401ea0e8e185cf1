#include <gtest/gtest.h>

#include <string>

#include "files/recording_machine.hpp"
#include "print/drawing_chart.hpp"
#include "print_fixture.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::TypeAndRun;

struct FaultCase {
  const char* keys;
  PrinterFault fault;
  std::size_t afterBytes;
  int column;
  const char* message;
};

// The stream a fault-free printer gets for the keys.
std::string FullStream(const char* keys) {
  Session s;
  s.start();
  s.state().design.foreColour = 4;
  TypeAndRun(s, keys);
  return s.printer().bytes();
}

TEST(PrintFaults, AFailingPrinterStopsTheLayoutAndTheCommandSaysWhy) {
  // Drawing "C": 13 bytes of set-up, then a first pass of 3 + 4 + 900 bytes before the carriage return.
  const FaultCase cases[] = {
      {"PC1", PrinterFault::kOutOfPaper, 100, 18, "Printer out of paper"},
      {"PP2", PrinterFault::kOffline, 3000, 17, "Printer is not ready"},
      {"PM3", PrinterFault::kTimedOut, 10, 16, "Unable to access printer"},
      {"PM1", PrinterFault::kOffline, 0, 17, "Printer is not ready"},
      {"PDM", PrinterFault::kBroken, 50000, 16, "Unable to access printer"},
      {"PDC", PrinterFault::kOutOfPaper, 5, 18, "Printer out of paper"},
      // Paper out inside a first pass is not hidden behind the carriage return's 995.
      {"PDC", PrinterFault::kOutOfPaper, 13 + 500, 18, "Printer out of paper"},
      {"PDC", PrinterFault::kOffline, 13 + 907, 12, "Printer is not ready"},
      {"PDC", PrinterFault::kOffline, 13 + 907 + 1 + 907 + 2 + 907, 12, "Printer is not ready"},
      {"PTHello\\R", PrinterFault::kOutOfPaper, 2, 18, "Printer out of paper"},
  };
  for (const FaultCase& c : cases) {
    const std::string full = FullStream(c.keys);
    ASSERT_GT(full.size(), c.afterBytes) << c.keys;
    Session s;
    s.start();
    s.state().design.foreColour = 4;
    const ProgramState before = s.state();
    s.printer().InjectFault(c.fault, c.afterBytes);
    std::string shown;
    int colour = -1;
    s.host().OnIdle([&] {
      if (!shown.empty()) return;
      shown = s.screen().text(25, c.column, static_cast<int>(std::string(c.message).size()) + 16);
      colour = s.screen().colourAt(25, c.column);
      s.host().AddKey("x");
    });
    TypeAndRun(s, c.keys);
    EXPECT_EQ(shown, std::string(c.message) + " - press any key") << c.keys << " " << c.afterBytes;
    EXPECT_EQ(colour, 12) << c.keys;
    // Nothing after the fault, so no closing reset either, and no job end.
    EXPECT_EQ(s.printer().bytes(), full.substr(0, c.afterBytes)) << c.keys << " " << c.afterBytes;
    EXPECT_TRUE(s.printer().jobEnds().empty()) << c.keys;
    EXPECT_EQ(s.state().errorCode, 0) << c.keys;
    EXPECT_EQ(s.state().design.designGrid, before.design.designGrid) << c.keys;
    EXPECT_EQ(s.state().design.designName, before.design.designName) << c.keys;
    EXPECT_EQ(s.state().printer.leftMargin, before.printer.leftMargin) << c.keys;
    // The command has ended: the status line and the menu word are back.
    EXPECT_EQ(s.screen().text(7, 71, 5), "Print") << c.keys;
    EXPECT_EQ(s.screen().colourAt(7, 71), 15) << c.keys;
  }
}

// Refuses the carriage return a given number of times, then takes it.
class FicklePort : public testing::RecordingMachine {
 public:
  using RecordingMachine::RecordingMachine;
  int refusals = 0;
  int tries = 0;
  int PrinterPortChar(int code) override {
    ++tries;
    if (refusals > 0) {
      --refusals;
      return kPortTimeout | kPortSelected;
    }
    return RecordingMachine::PrinterPortChar(code);
  }
};

TEST(PrintFaults, TheCarriageReturnBetweenColourPassesHasThreeTries) {
  struct Case {
    int refusals;
    int tries;
    int errorCode;
    int lines;
  };
  const Case cases[] = {{2, 3 + 1, 0, 2}, {3, 3, 995, 0}};
  for (const Case& c : cases) {
    Session s;
    s.start();
    FicklePort port(s.app().machine);
    port.refusals = c.refusals;
    App app(s.console(), port);
    DrawDesign(app, PrintRange{1, 2, 100, 101, true, 0}, 'C');
    EXPECT_EQ(port.tries, c.tries) << c.refusals;
    EXPECT_EQ(app.state.errorCode, c.errorCode) << c.refusals;
    const std::string& bytes = s.printer().bytes();
    int lines = 0;
    for (std::size_t at = 0; (at = bytes.find(testing::kCrLf, at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, c.lines) << c.refusals;
  }
}

}  // namespace
}  // namespace vortan
