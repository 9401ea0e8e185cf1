#include <gtest/gtest.h>

#include "core/error_trap.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(MessageFor, EveryNumberAndOperation) {
  struct Case {
    int code;
    std::string op;
    int column;
    std::string text;
  };
  const Case cases[] = {
      {7, "I", 0, "Not enough memory to run program"},
      {14, "D", 12, "Not enough memory for operation"},
      {27, "P", 18, "Printer out of paper"},
      {53, "D", 21, "File not found"},
      {61, "D", 22, "Disc is full"},
      {62, "D", 12, "Corrupted file - size too small"},
      {64, "D", 22, "Bad file name"},
      {68, "D", 16, "Device/drive unavailable"},
      {70, "D", 5, "Disc or file with same name is write protected"},
      {71, "P", 17, "Printer is not ready"},
      {71, "D", 17, "Disc drive not ready"},
      {72, "D", 14, "Wrong disc media for drive"},
      {999, "D", 14, "File is not in VORTAN format"},
      {998, "D", 7, "File is not in uncompressed VORTAN format"},
      {997, "D", 2, "Invalid x, y, width, length, or colour data in file"},
      {996, "D", 5, "Invalid PCX MCGA 320 x 200, 256 colour format"},
      {995, "P", 12, "Printer is not ready"},
      {994, "D", 12, "Error in auto file on line 12"},
      {993, "D", 15, "Auto buffer limit reached"},
      {992, "D", 8, "Unknown auto file command on line 12"},
      {991, "D", 14, "Auto file line limit reached"},
      {57, "D", 19, "Internal error #57"},
      {57, "P", 16, "Unable to access printer"},
      {57, "X", 19, "Internal error #57"},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.errorCode = c.code;
    s.autos.autoFileLine = 12;
    const ErrorMessage m = MessageFor(s, c.op);
    EXPECT_EQ(m.column, c.column) << c.code << c.op;
    EXPECT_EQ(m.text, c.text) << c.code << c.op;
  }
}

TEST(ReportError, DropsWaitingKeysShowsTheMessageAndTakesOneKey) {
  Session s;
  s.start();
  s.state().errorCode = 53;
  s.type("ab");
  s.host().AddPause();
  s.type("cd");
  ReportError(s.app(), "D");
  EXPECT_EQ(s.screen().text(25, 21, 30), "File not found - press any key");
  EXPECT_EQ(s.screen().colourAt(25, 21), 12);
  EXPECT_EQ(s.screen().colourAt(25, 50), 12);
  EXPECT_EQ(s.host().KeysLeft(), 1U);  // "c" ended the wait, "d" is still there
  EXPECT_EQ(s.state().errorCode, 53);
}

TEST(ReportError, BadNameAndUnlistedDiscFailuresForgetTheName) {
  struct Case {
    int code;
    std::string op;
    bool reset;
  };
  const Case cases[] = {{64, "P", true}, {57, "D", true}, {57, "P", false}, {53, "D", false}};
  for (const Case& c : cases) {
    Session s;
    s.start();
    s.state().design.designName = "ROSE      ";
    s.state().errorCode = c.code;
    s.host().AddPause();
    s.type("x");
    ReportError(s.app(), c.op);
    EXPECT_EQ(s.state().design.designName, c.reset ? "UNTITLED  " : "ROSE      ") << c.code << c.op;
  }
}

TEST(ErrorTrap, FailingStepLeavesItsNumberAndGoesOn) {
  ProgramState s;
  s.errorCode = 99;
  ErrorTrap trap(s);
  EXPECT_EQ(s.errorCode, 0);
  int steps = 0;
  EXPECT_FALSE(trap.step([&] { throw MachineError{61}; }));
  EXPECT_TRUE(trap.step([&] { ++steps; }));
  EXPECT_EQ(s.errorCode, 61);
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace vortan
