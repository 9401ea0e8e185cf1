#include <gtest/gtest.h>

#include "core/error_trap.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(MessageFor, EveryNumberAndOperation) {
  struct Case {
    int code;
    Operation op;
    int column;
    std::string text;
  };
  const Case cases[] = {
      {7, Operation::kStartUp, 0, "Not enough memory to run program"},
      {14, Operation::kDisc, 12, "Not enough memory for operation"},
      {27, Operation::kPrinting, 18, "Printer out of paper"},
      {53, Operation::kDisc, 21, "File not found"},
      {61, Operation::kDisc, 22, "Disc is full"},
      {62, Operation::kDisc, 12, "Corrupted file - size too small"},
      {64, Operation::kDisc, 22, "Bad file name"},
      {68, Operation::kDisc, 16, "Device/drive unavailable"},
      {70, Operation::kDisc, 5, "Disc or file with same name is write protected"},
      {71, Operation::kPrinting, 17, "Printer is not ready"},
      {71, Operation::kDisc, 17, "Disc drive not ready"},
      {72, Operation::kDisc, 14, "Wrong disc media for drive"},
      {999, Operation::kDisc, 14, "File is not in VORTAN format"},
      {998, Operation::kDisc, 7, "File is not in uncompressed VORTAN format"},
      {997, Operation::kDisc, 2, "Invalid x, y, width, length, or colour data in file"},
      {996, Operation::kDisc, 5, "Invalid PCX MCGA 320 x 200, 256 colour format"},
      {995, Operation::kPrinting, 12, "Printer is not ready"},
      {994, Operation::kDisc, 12, "Error in auto file on line 12"},
      {993, Operation::kDisc, 15, "Auto buffer limit reached"},
      {992, Operation::kDisc, 8, "Unknown auto file command on line 12"},
      {991, Operation::kDisc, 14, "Auto file line limit reached"},
      {57, Operation::kDisc, 19, "Internal error #57"},
      {57, Operation::kPrinting, 16, "Unable to access printer"},
      {57, Operation::kStartUp, 19, "Internal error #57"},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.errorCode = c.code;
    s.autos.autoFileLine = 12;
    const ErrorMessage m = MessageFor(s, c.op);
    EXPECT_EQ(m.column, c.column) << c.code << static_cast<char>(c.op);
    EXPECT_EQ(m.text, c.text) << c.code << static_cast<char>(c.op);
  }
}

TEST(ReportError, DropsWaitingKeysShowsTheMessageAndTakesOneKey) {
  Session s;
  s.start();
  s.state().errorCode = 53;
  s.type("ab");
  s.host().AddPause();
  s.type("cd");
  ReportError(s.app(), Operation::kDisc);
  EXPECT_EQ(s.screen().text(25, 21, 30), "File not found - press any key");
  EXPECT_EQ(s.screen().colourAt(25, 21), 12);
  EXPECT_EQ(s.screen().colourAt(25, 50), 12);
  EXPECT_EQ(s.host().KeysLeft(), 1U);  // "c" ended the wait, "d" is still there
  EXPECT_EQ(s.state().errorCode, 53);
}

TEST(ReportError, BadNameAndUnlistedDiscFailuresForgetTheName) {
  struct Case {
    int code;
    Operation op;
    bool reset;
  };
  const Case cases[] = {{64, Operation::kPrinting, true},
                        {57, Operation::kDisc, true},
                        {57, Operation::kPrinting, false},
                        {53, Operation::kDisc, false}};
  for (const Case& c : cases) {
    Session s;
    s.start();
    s.state().design.designName = "ROSE      ";
    s.state().errorCode = c.code;
    s.host().AddPause();
    s.type("x");
    ReportError(s.app(), c.op);
    EXPECT_EQ(s.state().design.designName, c.reset ? "UNTITLED  " : "ROSE      ")
        << c.code << static_cast<char>(c.op);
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
