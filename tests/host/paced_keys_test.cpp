#include <gtest/gtest.h>

#include <string>

#include "support/run_vortan.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

// Scripts that run into a flush of the keyboard or a read that drops keys:
// typed ahead they lose their last keys as the classic program did; at a
// person's pace every key counts.
struct LossCase {
  const char* name;
  const char* autoFile;  // VORTAN20.DAT, "" for none
  const char* script;
  const char* paced;      // row 25 from column 4 at a person's pace
  const char* typeAhead;  // the same with every key typed ahead
};

const LossCase kCases[] = {
    {"a scroll flushes the moves after it", "", "\\U8866", "Row: 32   Col: 18", "Row: 31   Col: 16"},
    {"an error message drains the keys that would answer it", "", "LDNOFILE\\R 66", "Row: 15   Col: 18",
     "                 File not found - press any key"},
    {"an auto's error message drains the keys after it", "!AUTO-F01\r\n{M\r\n!AUTO-END\r\n", "\\1 66",
     "Row: 15   Col: 18", "Row: 15   Col: 16"},
    {"a repetition reads and drops the keys typed during it", "", "R6\\R3\\R44", "Row: 15   Col: 17",
     "Row: 15   Col: 19"},
};

std::string RunScript(const LossCase& c, bool paced) {
  Session s(Session::Options{.paced = paced});
  if (*c.autoFile != '\0') s.folder().write("VORTAN20.DAT", c.autoFile);
  s.type(c.script);
  s.start();
  EXPECT_FALSE(s.ended());
  EXPECT_EQ(s.host().KeysLeft(), 0U);
  const std::string expected = paced ? c.paced : c.typeAhead;
  return s.screen().text(25, 4, static_cast<int>(expected.size()));
}

TEST(PacedKeys, ScriptsThatLoseKeysTypedAheadKeepThemAtAPersonsPace) {
  for (const LossCase& c : kCases) {
    EXPECT_EQ(RunScript(c, true), c.paced) << c.name;
    EXPECT_EQ(RunScript(c, false), c.typeAhead) << c.name << ", typed ahead";
  }
}

TEST(PacedKeys, APollSeesNoKeyUntilTheProgramWaits) {
  HeadlessHost host;
  host.SetPaced(true);
  host.AddKeys({"a", "b"});
  EXPECT_FALSE(host.KeyWaiting());
  EXPECT_EQ(host.PollKey(), "");
  host.IdleUntilInput();
  EXPECT_TRUE(host.KeyWaiting());
  host.IdleUntilInput();  // a key pending: no second one arrives
  EXPECT_EQ(host.PollKey(), "a");
  EXPECT_EQ(host.PollKey(), "");
  host.WaitSeconds(5);  // a timed wait takes the next key and ends early
  EXPECT_DOUBLE_EQ(host.Now(), 0.02);
  EXPECT_EQ(host.PollKey(), "b");
  host.WaitSeconds(5);
  EXPECT_DOUBLE_EQ(host.Now(), 5.02);
  EXPECT_THROW(host.IdleUntilInput(), InputExhausted);
}

TEST(PacedKeys, ManyPollsWithNoKeyCountAsAWait) {
  HeadlessHost host;
  host.SetPaced(true);
  host.AddKeys({"a"});
  for (int i = 1; i < HeadlessHost::kPollsAsAWait; ++i) ASSERT_EQ(host.PollKey(), "");
  // The next poll lets the key arrive, as a wait would.
  EXPECT_EQ(host.PollKey(), "a");
  for (int i = 1; i < HeadlessHost::kPollsAsAWait; ++i) ASSERT_FALSE(host.KeyWaiting());
  EXPECT_THROW(host.KeyWaiting(), InputExhausted);
}

// An auto on F1 that jumps to itself for ever; the run ends with Esc or without.
TEST(PacedKeys, AHeadlessRunEndsAfterAnEndlessAuto) {
  const struct {
    const char* options;
    const char* autoIndicator;  // the colours of "Auto" at the end
  } cases[] = {
      {"--keys '\\1\\['", "F777"},
      {"--keys '\\1'", "EEEE"},
      {"--type-ahead --keys '\\1'", "EEEE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    testing::TempFolder dir;
    dir.write("VORTAN20.DAT", "!AUTO-F01 endless\r\n{:A{$A{L\r\n");
    const testing::RunResult r = testing::RunVortan(
        dir.path(), "timeout 60", std::string("--headless --colour-dump colours.txt ") + c.options);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string colours = dir.read("colours.txt");
    // Row 9, columns 71 to 74.
    std::size_t at = 0;
    for (int row = 1; row < 9; ++row) at = colours.find('\n', at) + 1;
    EXPECT_EQ(colours.substr(at + 70, 4), c.autoIndicator);
  }
}

TEST(PacedKeys, TheTitleTakesTheFirstKeyAsTheFirstCommand) {
  Session s(Session::Options{.paced = true});
  s.type("O");
  s.start();
  EXPECT_EQ(s.state().otherview.viewMode, 1);
}

}  // namespace
}  // namespace vortan
