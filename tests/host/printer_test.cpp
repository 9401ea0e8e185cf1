#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/machine_fixture.hpp"

namespace vortan {
namespace {

TEST_F(HostMachineTest, PrinterLinesEndInCarriageReturnAndLineFeed) {
  Machine& m = machine();
  m.PrinterText("\x1b@");
  m.PrinterLine("  ROW 1");
  m.PrinterLine("");
  EXPECT_EQ(m.PrinterPortChar(13), kPortReady);
  EXPECT_EQ(printer.bytes(), "\x1b@  ROW 1\r\n\r\n\r");
  m.PrinterJobEnd();
  m.PrinterText("X");
  m.PrinterJobEnd();
  EXPECT_EQ(printer.jobEnds(), (std::vector<std::size_t>{14, 15}));
}

TEST(FilePrinterTest, AppendsToAFile) {
  testing::TempFolder folder;
  folder.write("VORTAN.PRN", "OLD");
  FilePrinter printer(folder.file("VORTAN.PRN"));
  HostSettings settings;
  settings.startFolder = folder.path();
  HostMachine machine(settings, printer);
  machine.PrinterText("AB");
  machine.PrinterLine("CD");
  EXPECT_EQ(machine.PrinterPortChar(0x0C), kPortReady);
  EXPECT_EQ(folder.read("VORTAN.PRN"), "OLDABCD\r\n\x0C");
}

TEST(FilePrinterTest, CreatesAMissingFile) {
  testing::TempFolder folder;
  FilePrinter printer(folder.file("OUT.PRN"));
  printer.Write("X");
  EXPECT_EQ(folder.read("OUT.PRN"), "X");
}

TEST(FilePrinterTest, ADestinationThatCannotTakeOutputIsNotReady) {
  testing::TempFolder folder;
  std::filesystem::create_directory(folder.file("SUB"));
  mkfifo(folder.file("FIFO").c_str(), 0600);
  for (const std::string& path : {folder.file("NOPE/OUT.PRN"), folder.file("SUB"), folder.file("FIFO"),
                                  std::string("/dev/no-such-lp")}) {
    FilePrinter printer(path);
    EXPECT_EQ(RaisedError([&] { printer.Write("X"); }), kDriveNotReady) << path;
    EXPECT_EQ(printer.PortChar('X'), kPortTimeout | kPortIoError) << path;
  }
}

TEST(FilePrinterTest, AFullDeviceIsADeviceFault) {
  FilePrinter printer("/dev/full");
  EXPECT_EQ(RaisedError([&] { printer.Write("X"); }), kDeviceFault);
}

TEST(FilePrinterTest, APrinterThatStopsTakingBytesTimesOut) {
  testing::TempFolder folder;
  const std::string fifo = folder.file("LP");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FilePrinter printer(fifo, 20);
  printer.Write("READY");
  char taken[8] = {};
  EXPECT_EQ(read(reader, taken, sizeof taken), 5);
  // More than the pipe holds, and nobody reads it.
  EXPECT_EQ(RaisedError([&] { printer.Write(std::string(1 << 20, 'X')); }), kDeviceTimeout);
  EXPECT_NE(printer.PortChar('X') & kPortTimeout, 0);
  close(reader);
  // The reader went away: the printer is off, and the program lives on.
  EXPECT_EQ(RaisedError([&] { printer.Write("X"); }), kDriveNotReady);
}

TEST(MemoryPrinterTest, AFaultStrikesAfterItsBytesAndStays) {
  struct Case {
    PrinterFault fault;
    int number;
    int status;
  };
  const Case cases[] = {
      {PrinterFault::kOutOfPaper, kPaperOut, kPortTimeout | kPortIoError | kPortPaperOut | kPortSelected},
      {PrinterFault::kOffline, kDriveNotReady, kPortTimeout | kPortIoError},
      {PrinterFault::kTimedOut, kDeviceTimeout, kPortTimeout | kPortSelected},
      {PrinterFault::kBroken, kDeviceFault, kPortTimeout | kPortIoError | kPortSelected},
  };
  for (const Case& c : cases) {
    MemoryPrinter printer;
    printer.InjectFault(c.fault, 3);
    printer.Write("AB");
    EXPECT_EQ(RaisedError([&] { printer.Write("CDE"); }), c.number);
    EXPECT_EQ(printer.bytes(), "ABC");
    EXPECT_EQ(RaisedError([&] { printer.Write("F"); }), c.number);
    EXPECT_EQ(printer.PortChar('\r'), c.status);
    printer.InjectFault(PrinterFault::kNone);
    EXPECT_EQ(printer.PortChar('\r'), kPortReady);
    EXPECT_EQ(printer.bytes(), "ABC\r");
  }
}

}  // namespace
}  // namespace vortan
