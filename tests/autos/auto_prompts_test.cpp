#include <gtest/gtest.h>

#include "auto_player.hpp"
#include "autos/playback.hpp"
#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::PlayAuto;
using testing::Session;

// Plays until the auto waits for a key that was not typed, then shows what
// the user sees.
void PlayUntilWaiting(Session& s, const std::string& text) {
  EXPECT_THROW(PlayAuto(s, text), InputExhausted) << text;
}

TEST(AutoMessage, CentredWithHighlightsAndKeyPrompt) {
  Session s;
  s.start();
  PlayUntilWaiting(s, "{\"Press ^Y or ^N\"");
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 1, 29), std::string(29, ' '));
  EXPECT_EQ(screen.text(25, 30, 12), "Press Y or N");
  EXPECT_EQ(screen.colourAt(25, 30), 15);
  EXPECT_EQ(screen.colourAt(25, 36), 14);
  EXPECT_EQ(screen.colourAt(25, 38), 15);
  EXPECT_EQ(screen.colourAt(25, 41), 14);
  EXPECT_EQ(screen.text(25, 42, 29), std::string(29, ' '));
  EXPECT_EQ(screen.text(25, 71, 5), "<Key>");
  EXPECT_EQ(screen.colourAt(25, 71), 14);
}

TEST(AutoMessage, LongTextShowsSeventyCharacters) {
  Session s;
  s.start();
  const std::string text = std::string(60, 'a') + "^B" + std::string(20, 'c');
  PlayUntilWaiting(s, "{\"" + text);
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 1, 70), std::string(60, 'a') + "B" + std::string(9, 'c'));
  EXPECT_EQ(screen.colourAt(25, 61), 14);
  EXPECT_EQ(screen.text(25, 71, 5), "<Key>");
}

TEST(AutoMessage, AnswerRestoresTheStatusLine) {
  Session s;
  s.start();
  const std::string status = s.screen().text(25, 1, 79);
  PlayAuto(s, "{\"Hello\"", {"k"});
  EXPECT_EQ(s.screen().text(25, 1, 79), status);
}

TEST(AutoMessage, MarkersNotSetStopsTheAuto) {
  Session s;
  s.start();
  PlayUntilWaiting(s, "{MA");
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 13, 43), "Top and End markers not set - press any key");
  EXPECT_EQ(screen.colourAt(25, 13), 15);
  EXPECT_EQ(screen.colourAt(25, 49), 14);
  Session t;
  t.start();
  EXPECT_EQ(PlayAuto(t, "{MA", {"k"}).keys, std::vector<std::string>{});
}

struct StartCase {
  int n;
  int defined;
  std::string comment;
  std::string shown;  // "" when the auto starts
};

TEST(StartAuto, FromTheKeyboard) {
  const StartCase cases[] = {
      {4, -1, "!LOCK!", "Auto key space is locked - press any key"},
      {2, 0, "", "Auto number not defined - press any key"},
      {2, 0, "!LOCK!", "Auto key space is locked - press any key"},
      {4, -1, "!LOCK! x", ""},
      {10, -1, "", ""},
  };
  for (const StartCase& c : cases) {
    Session s;
    s.start();
    ProgramState& st = s.state();
    const auto n = static_cast<std::size_t>(c.n);
    st.autos.autoDefined[n] = c.defined;
    st.autos.autoComments[n] = c.comment;
    st.autos.autoTexts[n] = "AB";
    if (c.shown.empty()) {
      StartAuto(s.app(), c.n);
      EXPECT_TRUE(st.autos.autoPlaying);
      EXPECT_EQ(st.autos.playText, "AB");
      EXPECT_EQ(st.autos.playLen, 2);
      EXPECT_EQ(s.screen().text(9, 71, 4), "Auto");
      EXPECT_EQ(s.screen().colourAt(9, 72), 14);
      continue;
    }
    EXPECT_THROW(StartAuto(s.app(), c.n), InputExhausted);
    const auto screen = s.screen();
    EXPECT_EQ(screen.text(25, 16, static_cast<int>(c.shown.size())), c.shown) << c.n;
    EXPECT_EQ(screen.colourAt(25, 16), 15);
    EXPECT_EQ(screen.colourAt(25, 16 + static_cast<int>(c.shown.size()) - 1), 14);
    EXPECT_FALSE(st.autos.autoPlaying);
    EXPECT_EQ(st.autos.autoError, 0);
  }
}

TEST(StartAuto, FromAnAutoReachesLockedOnesAndFailsOnUndefinedOnes) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.autos.autoDefined[4] = true;
  st.autos.autoComments[4] = "!LOCK!";
  st.autos.autoTexts[4] = "XY";
  st.autos.autoPlaying = true;
  st.autos.keyRegister = 7;
  StartAuto(s.app(), 4);
  EXPECT_EQ(st.autos.playText, "XY");
  EXPECT_EQ(st.autos.keyRegister, 7);
  s.host().AddKey("k");
  StartAuto(s.app(), 3);
  EXPECT_FALSE(st.autos.autoPlaying);
  EXPECT_EQ(st.autos.autoError, 10);
  testing::ExpectMenuWordAtRest(s.screen(), 9, "Auto");
}

TEST(StopAuto, IndicatorIsDrawnOnPage0FromTheProgressView) {
  Session s;
  s.start();
  s.state().otherview.viewMode = -1;
  s.console().SetPages(1, 1);
  s.console().MoveTextCursor(9, 71);
  s.console().SetTextColour(14);
  s.console().PrintText("Auto");
  s.console().SetPages(0, 1);
  s.console().PrintText("Auto");
  s.console().SetPages(1, 1);
  StopAuto(s.app(), 1);
  EXPECT_EQ(s.console().ActivePage(), 1);
  EXPECT_EQ(s.console().VisiblePage(), 1);
  EXPECT_EQ(s.screen(0).colourAt(9, 72), 7);
  EXPECT_EQ(s.screen(1).colourAt(9, 72), 14);
}

}  // namespace
}  // namespace vortan
