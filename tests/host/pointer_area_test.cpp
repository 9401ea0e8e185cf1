#include "host/pointer_area.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

TEST(PointerArea, InsideReadsAsItIsOutsideTheLastPositionInsideWithNoButton) {
  PointerArea area;
  area.SetRange(6, 6, 537, 180);
  area.SetArea(6, 6, 545, 185);
  const struct {
    int x, y, buttons;
    int readX, readY, readButtons;
  } steps[] = {
      {100, 50, 1, 100, 50, 1},    // inside
      {540, 183, 1, 537, 180, 1},  // inside the area, beyond the range: kept within it
      {600, 50, 1, 537, 180, 0},   // on the options menu: no button, the last place inside
      {3, 3, 2, 537, 180, 0},      // over the border
      {200, 100, 0, 200, 100, 0},  // back inside
  };
  for (const auto& s : steps) {
    const MouseReading r = area.Read({s.x, s.y}, s.buttons);
    EXPECT_EQ(r.x, s.readX) << s.x << "," << s.y;
    EXPECT_EQ(r.y, s.readY) << s.x << "," << s.y;
    EXPECT_EQ(r.buttons, s.readButtons) << s.x << "," << s.y;
  }
}

TEST(PointerArea, APressOutsideIsAClickTakenOnce) {
  PointerArea area;
  area.SetArea(6, 6, 545, 185);
  area.Press({100, 100});
  EXPECT_FALSE(area.TakeClick()) << "a press inside is the buttons' business";
  area.Press({570, 30});
  area.Press({580, 38});
  const std::optional<Point> click = area.TakeClick();
  ASSERT_TRUE(click);
  EXPECT_EQ(click->x, 580) << "the last press counts";
  EXPECT_EQ(click->y, 38);
  EXPECT_FALSE(area.TakeClick());
}

TEST(PointerArea, APlacedPointerAndANewRangeKeepTheLastPositionInsideTheRange) {
  PointerArea area;
  area.SetRange(6, 6, 537, 180);
  EXPECT_EQ(area.Place({600, 190}).x, 537);
  area.SetRange(0, 186, 639, 199);
  area.SetArea(0, 186, 639, 199);
  const MouseReading r = area.Read({300, 100}, 1);
  EXPECT_EQ(r.buttons, 0);
  EXPECT_EQ(r.x, 537);
  EXPECT_EQ(r.y, 186);
}

}  // namespace
}  // namespace vortan
