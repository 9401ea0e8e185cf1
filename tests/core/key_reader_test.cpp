#include "core/key_reader.hpp"

#include <gtest/gtest.h>

#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(PushKey, HoldsOneKeyOfOneOrTwoCharacters) {
  Session s;
  App& app = s.app();
  EXPECT_EQ(PushKey(app, ""), "");
  s.type("k");
  PushKey(app, "S");
  // The held key comes before the keyboard's, once.
  EXPECT_EQ(NextKey(app), "S");
  EXPECT_EQ(NextKey(app), "k");
  EXPECT_EQ(NextKey(app), "");
  PushKey(app, "S");
  EXPECT_EQ(PushKey(app, ""), "S");
  EXPECT_EQ(PushKey(app, ""), "");
  const std::string f1("\0;", 2);
  PushKey(app, f1);
  PushKey(app, "X");  // one slot: the second replaces the first
  EXPECT_EQ(PushKey(app, ""), "X");
  PushKey(app, f1);
  EXPECT_EQ(NextKey(app), f1);
  // A key of code 255 is a key like any other.
  PushKey(app, "\xff");
  EXPECT_EQ(NextKey(app), "\xff");
  EXPECT_EQ(NextKey(app), "");
}

TEST(NextKey, HeldKeyComesFirstEvenWhileAnAutoPlays) {
  Session s;
  App& app = s.app();
  ProgramState& st = s.state();
  st.autos.playText = "AB";
  st.autos.playLen = 2;
  st.autos.playPos = 1;
  st.autos.autoPlaying = true;
  PushKey(app, "S");
  EXPECT_EQ(NextKey(app), "S");
  EXPECT_EQ(NextKey(app), "A");
  EXPECT_EQ(NextKey(app), "B");
}

TEST(NextKey, MinusIsEscAndEnterOrEscEndAWait) {
  Session s;
  App& app = s.app();
  ProgramState& st = s.state();
  EXPECT_EQ(NextKey(app), "");
  st.autos.autoWaiting = true;
  st.autos.autoPlaying = true;
  s.type("-x\\R");
  EXPECT_EQ(NextKey(app), "\x1b");
  EXPECT_TRUE(st.autos.autoWaiting);  // "-" is Esc to the caller but does not end the wait
  EXPECT_EQ(NextKey(app), "x");
  EXPECT_TRUE(st.autos.autoWaiting);
  EXPECT_EQ(NextKey(app), "\r");
  EXPECT_FALSE(st.autos.autoWaiting);
  EXPECT_TRUE(st.autos.autoPlaying);
  st.autos.autoWaiting = true;
  s.type("\\[");
  EXPECT_EQ(NextKey(app), "\x1b");
  EXPECT_FALSE(st.autos.autoPlaying);
  EXPECT_FALSE(st.autos.autoWaiting);
}

}  // namespace
}  // namespace vortan
