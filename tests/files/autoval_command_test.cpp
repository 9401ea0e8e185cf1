#include "files/autoval_command.hpp"

#include <gtest/gtest.h>

#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

struct ValueCase {
  const char* keys;
  int number;
  const char* value;
};

TEST(AutoValues, StoredWithThreeDigits) {
  const ValueCase cases[] = {
      {"#3\\R5\\R\\[", 3, "005"}, {"#3\\R42\\R\\[", 3, "042"}, {"#3\\R123\\R\\[", 3, "123"},
      {"#3\\R\\R\\[", 3, ""},     {"#\\R7\\R\\[", 0, "007"},   {"#95\\T1234\\T\\[", 9, "123"},
      {"#3\\R\\[", 3, "001"},     {"#\\[", 0, "001"},          {"#2\\R9\\R4\\R8\\R\\[", 4, "008"},
  };
  for (const ValueCase& c : cases) {
    Session s;
    s.start();
    s.type(c.keys).run();
    const ProgramState& st = s.state();
    EXPECT_EQ(st.autos.autoValues[static_cast<std::size_t>(c.number)], c.value) << c.keys;
    EXPECT_EQ(s.host().KeysLeft(), 0u) << c.keys;
    const auto screen = s.screen();
    EXPECT_EQ(screen.text(25, 4, 4), "Row:") << c.keys;
    SCOPED_TRACE(c.keys);
    testing::ExpectMenuWordAtRest(screen, 22, "# autoval");
  }
}

TEST(AutoValues, AsksAgainAfterEachValue) {
  Session s;
  s.start();
  s.type("#2\\R9\\R4").run();
  EXPECT_EQ(s.state().autos.autoValues[2], "009");
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 3, 67), "Enter [4\xb1] (auto value number) and [    ] (value), or Esc to Cancel");
  EXPECT_EQ(screen.colourAt(25, 10), 10);
  EXPECT_EQ(screen.colourAt(25, 58), 14);
  EXPECT_EQ(screen.colourAt(22, 71), 10);
}

}  // namespace
}  // namespace vortan
