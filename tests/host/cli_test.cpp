#include "host/cli.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "support/session.hpp"

namespace vortan {
namespace {

struct RunResult {
  int status;
  std::string output;
};

// Runs the program binary with a shell-free argument list (the test's own
// fixed words), capturing what it prints.
RunResult RunIn(const std::string& folder, const std::string& line) {
  const std::string command = "cd '" + folder + "' && " + line + " 2>&1";
  RunResult r{0, ""};
  FILE* p = popen(command.c_str(), "r");
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), p) != nullptr) r.output += buf.data();
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

RunResult RunVortan(const std::string& folder, const std::string& env, const std::string& args) {
  return RunIn(folder, env + " '" VORTAN_BINARY "' " + args);
}

TEST(ParseCli, OptionsFirstThenTheTail) {
  CliOptions o;
  std::string error;
  ASSERT_TRUE(ParseCli({"--headless", "--keys", "K\\R", "--text-dump", "t.txt", "L", "--keys"}, o, error));
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(o.typeAhead) << "keys come at a person's pace unless asked";
  EXPECT_EQ(o.keys, (std::vector<std::string>{"K", "\r"}));
  EXPECT_EQ(o.textDump, "t.txt");
  EXPECT_EQ(JoinTail(o.tail), "L --keys");
  CliOptions ahead;
  ASSERT_TRUE(ParseCli({"--headless", "--type-ahead"}, ahead, error));
  EXPECT_TRUE(ahead.typeAhead);
}

TEST(ParseCli, KeyFileWithoutItsLastLineEnd) {
  testing::TempFolder dir;
  dir.write("keys.txt", "K\\R\n");
  CliOptions o;
  std::string error;
  ASSERT_TRUE(ParseCli({"--headless", "--keys-file", dir.file("keys.txt")}, o, error)) << error;
  EXPECT_EQ(o.keys, (std::vector<std::string>{"K", "\r"}));
}

TEST(ParseCli, RefusesUnknownAndIncompleteOptions) {
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--bogus"},
                                              {"--headless", "--keys"},
                                              {"--screenshot", "a.png"},
                                              {"--type-ahead"}}) {
    CliOptions o;
    std::string error;
    EXPECT_FALSE(ParseCli(bad, o, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(VortanBinary, UnknownOptionPrintsUsageAndFails) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "", "--bogus");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("usage: vortan"), std::string::npos);
}

TEST(VortanBinary, MissingFontNamesThePackage) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "VORTAN_FONT_DIR=/nonexistent", "--headless");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("console-data"), std::string::npos);
}

TEST(VortanBinary, HeadlessRunWritesTheDumps) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(
      dir.path(), "", "--headless --keys K --text-dump t.txt --colour-dump c.txt --screenshot s.png");
  EXPECT_EQ(r.status, 0) << r.output;
  const std::string text = dir.read("t.txt");
  EXPECT_NE(text.find("<KEY LIST>"), std::string::npos);
  EXPECT_NE(text.find("Press any key to continue"), std::string::npos) << text;
  const std::string colours = dir.read("c.txt");
  EXPECT_EQ(colours.size(), 25U * 81U);
  EXPECT_EQ(dir.read("s.png").substr(1, 3), "PNG");
}

TEST(VortanBinary, HeadlessRunLoadsNoWindowLibraries) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "LD_DEBUG=libs", "--headless --keys O");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("libz.so"), std::string::npos) << "the loader's report is there";
  EXPECT_EQ(r.output.find("libSDL2"), std::string::npos);
  EXPECT_EQ(r.output.find("vortan-window"), std::string::npos);
}

TEST(VortanBinary, AWindowRunWithoutItsModuleSaysSo) {
  testing::TempFolder dir;
  const std::string copy = dir.file("vortan");
  std::filesystem::copy_file(VORTAN_BINARY, copy);
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  const RunResult r = RunIn(dir.path(), "./vortan </dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("vortan: cannot load the window: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("vortan-window.so"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace vortan
