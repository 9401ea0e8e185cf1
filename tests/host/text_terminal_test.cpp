#include "host/text_terminal.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/keys.hpp"

namespace vortan {
namespace {

std::vector<std::string> Decode(const std::string& bytes) {
  TerminalKeyDecoder decoder;
  decoder.Feed(bytes);
  std::vector<std::string> keys;
  while (!decoder.Empty()) keys.push_back(decoder.Take());
  return keys;
}

TEST(TerminalKeyDecoder, TurnsTerminalBytesIntoKeys) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"k\n", {"k", "\r"}},
      {"\r\x7f\t", {"\r", "\b", "\t"}},
      {"\x1b", {"\x1b"}},
      {"\x1bx", {"\x1b", "x"}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {ExtendedKey(72), ExtendedKey(80), ExtendedKey(77), ExtendedKey(75)}},
      {"\x1bOH\x1b[F\x1b[1~\x1b[4~", {ExtendedKey(71), ExtendedKey(79), ExtendedKey(71), ExtendedKey(79)}},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {ExtendedKey(82), ExtendedKey(83), ExtendedKey(73), ExtendedKey(81)}},
      {"\x1bOP\x1bOS\x1b[15~\x1b[21~", {ExtendedKey(59), ExtendedKey(62), ExtendedKey(63), ExtendedKey(68)}},
      {"\x1b[23~\x1b[24~\x1b[Z", {ExtendedKey(133), ExtendedKey(134), ExtendedKey(15)}},
      {"\x1b[[A\x1b[[E", {ExtendedKey(59), ExtendedKey(63)}},
      {"\x1b[1;5C", {ExtendedKey(77)}},
      {"\x1b[99~a", {"a"}},
      {"\x1b[", {}},
      {"\xC3\xA9\xC2\xA3", {"\x82", "\x9c"}},
  };
  for (const auto& [bytes, keys] : cases) EXPECT_EQ(Decode(bytes), keys) << bytes;
}

TEST(TerminalKeyDecoder, ColoursFollowThePcOrder) {
  EXPECT_EQ(AnsiColour(0), "\x1b[30m");
  EXPECT_EQ(AnsiColour(1), "\x1b[34m");
  EXPECT_EQ(AnsiColour(4), "\x1b[31m");
  EXPECT_EQ(AnsiColour(6), "\x1b[33m");
  EXPECT_EQ(AnsiColour(12), "\x1b[91m");
  EXPECT_EQ(AnsiColour(14), "\x1b[93m");
  EXPECT_EQ(AnsiColour(15), "\x1b[97m");
}

TEST(TextTerminal, InputThatEndsGivesEnterOncePerWait) {
  const auto path = std::filesystem::temp_directory_path() / "vortan_terminal_input.txt";
  std::ofstream(path) << "ab\x1b[A";
  ASSERT_NE(std::freopen(path.c_str(), "r", stdin), nullptr);
  TextTerminal terminal;
  EXPECT_EQ(terminal.PollKey(), "a");
  EXPECT_TRUE(terminal.KeyWaiting());
  EXPECT_EQ(terminal.PollKey(), "b");
  EXPECT_EQ(terminal.PollKey(), ExtendedKey(72));
  // A drain of the keyboard ends; each wait for a key then gets Enter.
  EXPECT_EQ(terminal.PollKey(), "");
  EXPECT_FALSE(terminal.KeyWaiting());
  terminal.WaitForInput(60);
  EXPECT_TRUE(terminal.KeyWaiting());
  EXPECT_EQ(terminal.PollKey(), "\r");
  EXPECT_EQ(terminal.PollKey(), "");
  terminal.WaitForInput(60);
  EXPECT_EQ(terminal.PollKey(), "\r");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace vortan
