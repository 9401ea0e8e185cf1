#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "host/machine_fixture.hpp"

namespace vortan {
namespace {

struct Call {
  std::string program;
  std::vector<std::string> args;
};

class ProgramsTest : public HostMachineTest {
 protected:
  ProgramsTest() {
    auto record = [this](const std::string& program, const std::vector<std::string>& args) {
      calls.push_back({program, args});
    };
    hooks.replaceProcess = record;
    hooks.runAndWait = record;
  }
  std::vector<Call> calls;
};

TEST_F(ProgramsTest, RunProgramFindsTheProgramAsDosWould) {
  folder.write("dedaviza.exe", "");
  Machine& m = machine();
  m.RunProgram("DEDAVIZA ROSE      ");
  folder.write("Dedaviza", "");
  m.RunProgram("DEDAVIZA");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].program, folder.file("dedaviza.exe"));
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"ROSE"});
  EXPECT_EQ(calls[1].program, folder.file("Dedaviza"));
  EXPECT_TRUE(calls[1].args.empty());
  EXPECT_EQ(RaisedError([&] { m.RunProgram("NONE ROSE"); }), kFileNotFound);
  EXPECT_EQ(RaisedError([&] { m.RunProgram("   "); }), kBadFileName);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ProgramsTest, ShellCommandFallsBackToTheHostsCommands) {
  std::filesystem::create_directory(folder.file("tools"));
  folder.write("tools/Read.Com", "");
  Machine& m = machine();
  m.ShellCommand("TOOLS\\READ /C /G  VEZUDERA.ROD");
  m.ShellCommand("READ /c VEZUDERA.ROD");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].program, folder.file("tools/Read.Com"));
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"/C", "/G", "VEZUDERA.ROD"}));
  EXPECT_EQ(calls[1].program, "read");
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"/c", "VEZUDERA.ROD"}));
  EXPECT_EQ(RaisedError([&] { m.ShellCommand("TOOLS\\NONE"); }), kFileNotFound);
}

TEST_F(HostMachineTest, ShellCommandRunsARealProgramAndWaits) {
  folder.write("mark.sh", "#!/bin/sh\necho \"$1\" > \"$2\"\n");
  chmod(folder.file("mark.sh").c_str(), 0755);
  settings.drives['B'] = "/bin";
  Machine& m = machine();
  m.ShellCommand("MARK.SH RAN " + folder.file("out.txt"));
  EXPECT_EQ(folder.read("out.txt"), "RAN\n");
  // Its exit status is not the caller's concern.
  EXPECT_EQ(RaisedError([&] { m.ShellCommand("TRUE"); }), 0);
  EXPECT_EQ(RaisedError([&] { m.ShellCommand("FALSE"); }), 0);
  EXPECT_EQ(RaisedError([&] { m.ShellCommand("B:\\TRUE"); }), 0);
  EXPECT_EQ(RaisedError([&] { m.ShellCommand("B:\\NO-SUCH-PROGRAM"); }), kFileNotFound);
}

TEST(ProgramLaunchTest, AProgramThatCannotStartRaisesItsNumber) {
  testing::TempFolder folder;
  folder.write("plain", "not a program");
  chmod(folder.file("plain").c_str(), 0644);
  EXPECT_EQ(RaisedError([&] { ExecProgram(folder.file("missing"), {}); }), kFileNotFound);
  EXPECT_EQ(RaisedError([&] { ExecProgram(folder.file("plain"), {}); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { RunAndWait(folder.file("plain"), {}); }), kPermissionDenied);
}

TEST(ProgramLaunchTest, CommandTailJoinsTheWordsAfterTheProgramName) {
  const char* argv[] = {"vortan", "{F1}", "ROSE"};
  EXPECT_EQ(CommandTailOf(3, argv), "{F1} ROSE");
  EXPECT_EQ(CommandTailOf(1, argv), "");
  EXPECT_EQ(SplitOnBlanks("  A  BC D "), (std::vector<std::string>{"A", "BC", "D"}));
}

TEST_F(HostMachineTest, ClockAndDateFollowTheLocalTime) {
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 7;
  local.tm_hour = 13;
  local.tm_min = 5;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  auto when = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(250);
  hooks.now = [when] { return when; };
  Machine& m = machine();
  EXPECT_FLOAT_EQ(m.Clock(), 13 * 3600 + 5 * 60 + 9.25f);
  EXPECT_EQ(m.TimeText(), "13:05:09");
  EXPECT_EQ(m.FormatNow("mm/dd/yy"), "03/07/24");
  EXPECT_EQ(m.FormatNow("dd/mm/yy"), "07/03/24");
}

TEST(CommandTailTest, TheMachineHandsBackItsTail) {
  MemoryPrinter printer;
  HostSettings settings;
  settings.startFolder = "/";
  HostMachine machine(settings, printer, "{F1} 3");
  EXPECT_EQ(machine.CommandTail(), "{F1} 3");
}

}  // namespace
}  // namespace vortan
