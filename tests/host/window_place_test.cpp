#include "host/window_place.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

TEST(WindowPlace, TheLargestFourByThreeStepThatFitsWithItsFrame) {
  const struct {
    WindowRect usable;
    WindowBorders borders;
    WindowRect expected;
  } cases[] = {
      {{0, 0, 1366, 768}, {}, {203, 24, 960, 720}},
      {{0, 0, 1280, 1024}, {}, {0, 32, 1280, 960}},
      // A panel at the top and a title bar: 720 no longer fits 768 less 27 and 30.
      {{0, 27, 1366, 741}, {30, 2, 2, 2}, {283, 111, 800, 600}},
      // The frame's width counts too.
      {{0, 0, 1280, 1024}, {24, 4, 4, 4}, {80, 102, 1120, 840}},
      {{0, 0, 2560, 1440}, {}, {320, 0, 1920, 1440}},
      // Never below 640 x 480, then from the usable area's corner.
      {{100, 50, 600, 400}, {20, 1, 1, 1}, {101, 70, 640, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WindowRectText(c.usable));
    const WindowRect w = FirstWindowRect(c.usable, c.borders);
    EXPECT_EQ(WindowRectText(w), WindowRectText(c.expected));
    if (w.width > 640) {
      EXPECT_TRUE(FitsIn(w, c.borders, c.usable));
    }
  }
}

TEST(WindowPlace, AKeptPlaceIsUsedOnlyWhileItFits) {
  const WindowRect laptop{0, 0, 1366, 768};
  const struct {
    const char* kept;
    bool parsed;
    bool fits;
  } cases[] = {
      {"100 20 800 600\n", true, true}, {"0 0 1366 768", true, true},      {"700 20 800 600", true, false},
      {"-5 0 800 600", true, false},    {"10 10 1280 960", true, false},   {"10 10 0 600", false, false},
      {"10 10 800", false, false},      {"10 10 800 600 x", false, false}, {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    const std::optional<WindowRect> w = ParseWindowRect(c.kept);
    ASSERT_EQ(w.has_value(), c.parsed);
    if (w) {
      EXPECT_EQ(FitsIn(*w, {}, laptop), c.fits);
      EXPECT_EQ(ParseWindowRect(WindowRectText(*w)), w) << "kept as read";
    }
  }
  EXPECT_FALSE(FitsIn({100, 20, 800, 600}, {30, 0, 0, 0}, {0, 40, 1366, 728}))
      << "its title bar above the area";
}

}  // namespace
}  // namespace vortan
