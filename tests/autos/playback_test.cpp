#include "autos/playback.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "auto_player.hpp"
#include "core/keys.hpp"

namespace vortan {
namespace {

using testing::PlayAuto;
using testing::Session;

const std::string kTab = "\x09", kLeft = "\x08", kDown = "\x19", kUp = "\x18";
const std::string kEnter = "\r", kEscKey = "\x1b";

struct Case {
  std::string text;
  std::vector<std::string> keys;
  int error = 0;
  std::vector<std::pair<int, std::string>> values = {};  // auto values set first
  std::vector<std::string> answers = {};
};

class Playback : public ::testing::Test {
 protected:
  void SetUp() override { s.start(); }
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      for (int d = 0; d <= 9; ++d) s.state().autos.autoValues[static_cast<std::size_t>(d)] = "001";
      for (const auto& [d, v] : c.values) s.state().autos.autoValues[static_cast<std::size_t>(d)] = v;
      const testing::Played p = PlayAuto(s, c.text, c.answers);
      EXPECT_EQ(p.keys, c.keys) << c.text;
      EXPECT_EQ(p.error, c.error) << c.text;
      EXPECT_FALSE(p.stillPlaying) << c.text;
    }
  }
  Session s;
};

TEST_F(Playback, PlainKeysEscapesAndNoKeySymbols) {
  Check({
      {"", {}},
      {"abc", {"A", "B", "C"}},
      {"} a }", {"A"}},
      {"\\r\\T\\b\\[\\n", {kEnter, kTab, "\x08", kEscKey, std::string(1, '\0')}},
      {"\\h\\E\\u\\D\\i",
       {ExtendedKey(71), ExtendedKey(79), ExtendedKey(73), ExtendedKey(81), ExtendedKey(82)}},
      {"\\^\\v\\<\\>\\-",
       {ExtendedKey(72), ExtendedKey(80), ExtendedKey(75), ExtendedKey(77), ExtendedKey(15)}},
      {"\\1\\9\\0", {ExtendedKey(59), ExtendedKey(67), ExtendedKey(68)}},
      {"\\\\\\qx", {"\\", "\\", "X"}},
      {"A\\", {"A"}},
      {"A{", {"A"}},
      {std::string("\0\xff{\0", 4), {std::string(1, '\0'), "\xff"}, 9},
  });
}

TEST_F(Playback, NeedleMovesCarryTheirCountInTabStep) {
  Check({
      {"{>12x", {kTab, "X"}},
      {"{<5{V7{^9", {kLeft, kDown, kUp}},
      {"{>x", {"X"}},
      {"{>0a", {"A"}},
      {"{>", {" "}},
  });
  PlayAuto(s, "{>1234");
  EXPECT_EQ(s.state().autos.tabStep, 123);
  EXPECT_EQ(PlayAuto(s, "{>1234").keys, (std::vector<std::string>{kTab, "4"}));
  PlayAuto(s, "{v42");
  EXPECT_EQ(s.state().autos.tabStep, 42);
}

TEST_F(Playback, KeyRegisterLabelsAndJumps) {
  Check({
      {"{$B{G{|AAA{|BBB{XCC", {"B", "B", "C", "C"}},
      {"{$C{G{|AAA{|BBB{XCC", {"C", "C"}},
      {"{$Z{G{|AAA", {}, 2},
      {"{|ZX{$Z{G", {"X"}, 2},
      {"{$ZX{LY{:ZW", {"X", "W"}},
      {"{$Q{L{:A", {}, 3},
      {"{$A{L{XA", {}, 3},
      {"{$a{G{|AN{XY", {"Y"}},
      {"{$a{&{G{|AN{XY", {"N", "Y"}},
      {"{$A{G{|aN{XY", {"Y"}},
      {"{$Q{G{xA{XB", {"B"}},
      {"{$B{G{:AX{!{|B{$A{L", {"X"}},
      {"{$\\1{G{|\\1Y", {"Y"}},
      {"{$\\r{L{:\\RZ", {"Z"}},
      {"{|AB{:\\1C{XD", {"B", "C", "D"}},
      {"{$", {}, 4},
      {"{Z", {}, 9},
      {"{}A", {}, 9},
  });
  // "{$\1" uses up the whole escape: nothing is left to play.
  PlayAuto(s, "{$\\1", {}, 1);
  EXPECT_EQ(s.state().autos.keyRegister, 1059);
  EXPECT_EQ(s.state().autos.playPos, 5);
}

TEST_F(Playback, AutoValuesAndLoops) {
  Check({
      {"{*2X{@2", {"X", "X", "X", "X", "X"}, 0, {{2, "005"}}},
      {"{*2X{@2", {"X"}, 0, {{2, "001"}}},
      {"{*2X{@2", {"X"}, 0, {{2, "000"}}},
      {"{*XY{@ZW", {"Y", "W"}},
      {"{#1", {"0", "4", "1"}, 0, {{1, "041"}}},
      {"{#++1", {"0", "4", "2"}, 0, {{1, "041"}}},
      {"{#--1", {"0", "4", "0"}, 0, {{1, "041"}}},
      {"{#++1", {}, 8, {{1, "999"}}},
      {"{#--1", {"0", "0", "0"}, 0, {{1, "000"}}},
      {"{#*1", {"0", "8", "2"}, 0, {{1, "041"}, {3, "002"}}},
      {"{#/1", {"0", "2", "0"}, 0, {{1, "041"}, {3, "002"}}},
      {"{#%1", {"0", "0", "1"}, 0, {{1, "041"}, {3, "002"}}},
      {"{#*1", {"0", "0", "0"}, 0, {{1, "041"}, {3, "001"}}},
      {"{#+1", {"0", "5", "1"}, 0, {{1, "041"}, {3, "010"}}},
      {"{#-1", {"0", "3", "1"}, 0, {{1, "041"}, {3, "010"}}},
      {"{#-1", {"0", "0", "0"}, 0, {{1, "005"}, {3, "010"}}},
      {"{#*1", {}, 8, {{1, "500"}, {3, "002"}}},
      {"{#", {}, 6},
      {"{#++", {}, 6},
      {"{#x", {}, 7},
      {"{#+x", {}, 7},
      {"{#5", {}, 11, {{5, ""}}},
      {"{I", {}},
      {"{Ix", {}, 5},
      {"{Ox", {}, 5},
      {"{I1{G{|\\1Y", {"Y"}, 0, {{1, "1059"}}},
  });
}

TEST_F(Playback, RegisterAndNeedleGoIntoAutoValues) {
  ProgramState& st = s.state();
  PlayAuto(s, "{O5");
  EXPECT_EQ(st.autos.autoValues[5], "");
  PlayAuto(s, "{$*{O2");
  EXPECT_EQ(st.autos.autoValues[2], "042");
  PlayAuto(s, "{$\\1{O3");
  EXPECT_EQ(st.autos.autoValues[3], "1059");
  EXPECT_EQ(PlayAuto(s, "{S{#4{#5").keys, (std::vector<std::string>{"1", "6", "6", "0", "1", "6"}));
}

TEST_F(Playback, MarkersAreOrderedBeforeTheyAreStored) {
  ProgramState& st = s.state();
  st.design.topMarkerSet = st.design.endMarkerSet = true;
  st.design.topMarkerStitch = 40;
  st.design.topMarkerRow = 9;
  st.design.endMarkerStitch = 12;
  st.design.endMarkerRow = 120;
  EXPECT_EQ(PlayAuto(s, "{MA").keys, std::vector<std::string>{"A"});
  EXPECT_EQ(st.design.topMarkerStitch, 12);
  EXPECT_EQ(st.design.endMarkerStitch, 40);
  EXPECT_EQ(st.design.topMarkerRow, 9);
  EXPECT_EQ(st.autos.autoValues[6], "012");
  EXPECT_EQ(st.autos.autoValues[7], "009");
  EXPECT_EQ(st.autos.autoValues[8], "040");
  EXPECT_EQ(st.autos.autoValues[9], "120");
}

TEST_F(Playback, StopWaitAndEndOfText) {
  ProgramState& st = s.state();
  Check({{"A{!B", {"A"}}});
  const testing::Played waiting = PlayAuto(s, "A{WB");
  EXPECT_EQ(waiting.keys, std::vector<std::string>{"A"});
  EXPECT_TRUE(waiting.stillPlaying);
  EXPECT_TRUE(st.autos.autoWaiting);
  StopAuto(s.app(), 1);
  EXPECT_FALSE(st.autos.autoWaiting);
  EXPECT_EQ(st.autos.playPos, 1);
}

TEST_F(Playback, MessagesAndPausesTakeTheirKeyFromTheKeyboard) {
  Check({
      {"{\"Go?\"{G{|YX{XN", {"X", "N"}, 0, {}, {"Y"}},
      {"{\"Go?\"{G{|YX{XN", {"N"}, 0, {}, {"y"}},
      {"{\"Go?\"{G{|\\^U{XN", {"U", "N"}, 0, {}, {ExtendedKey(72)}},
      {"{\"Go?\"A", {}, 0, {}, {kEscKey}},
      {"{\"unterminated", {}, 0, {}, {"k"}},
      {"A{\"", {"A"}},
      {"{PA", {"A"}, 0, {}, {"x"}},
      {"{PA", {}, 0, {}, {kEscKey}},
  });
}

TEST_F(Playback, EscTypedDuringPlaybackStopsItAndIsPassedOn) {
  s.type("\\[");
  const testing::Played p = PlayAuto(s, "ABC");
  EXPECT_EQ(p.keys, std::vector<std::string>{kEscKey});
  EXPECT_EQ(s.state().autos.keyRegister, 0);
}

TEST_F(Playback, OtherKeysTypedDuringPlaybackAreLost) {
  s.type("xy");
  EXPECT_EQ(PlayAuto(s, "AB").keys, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(s.host().KeysLeft(), 0U);
}

TEST_F(Playback, TextEmptiedByTheLoaderEndsPlayback) {
  ProgramState& st = s.state();
  st.autos.playText = "ABCD";
  st.autos.playLen = 4;
  st.autos.playPos = 2;
  st.autos.autoPlaying = true;
  st.autos.playText.clear();
  EXPECT_EQ(NextAutoKey(s.app()), "");
  EXPECT_FALSE(st.autos.autoPlaying);
}

}  // namespace
}  // namespace vortan
