#include "host/letterbox.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

void ExpectBox(const Letterbox& box, int x, int y, int width, int height) {
  EXPECT_EQ(box.x, x);
  EXPECT_EQ(box.y, y);
  EXPECT_EQ(box.width, width);
  EXPECT_EQ(box.height, height);
}

TEST(Letterbox, FitsTheLargestCentredFourByThreeArea) {
  ExpectBox(FitFourByThree(1280, 960), 0, 0, 1280, 960);
  ExpectBox(FitFourByThree(1920, 1080), 240, 0, 1440, 1080);
  ExpectBox(FitFourByThree(800, 900), 0, 150, 800, 600);
}

TEST(Letterbox, WindowPointsGiveScreenPixelsAndBarsGiveTheEdge) {
  const Letterbox box = FitFourByThree(1920, 1080);
  const struct {
    Point window;
    Point screen;
  } cases[] = {
      {{240, 0}, {0, 0}},     {{1679, 1079}, {639, 199}}, {{243, 5}, {1, 0}},        {{960, 540}, {320, 100}},
      {{100, 540}, {0, 100}}, {{1900, -20}, {639, 0}},    {{960, 5000}, {320, 199}},
  };
  for (const auto& c : cases) {
    const Point s = ScreenFromWindow(box, c.window);
    EXPECT_EQ(s.x, c.screen.x) << c.window.x << "," << c.window.y;
    EXPECT_EQ(s.y, c.screen.y) << c.window.x << "," << c.window.y;
  }
}

TEST(Letterbox, APlacedPointerReadsBackAsTheSamePixel) {
  for (const Point window : {Point{1280, 960}, Point{1920, 1080}, Point{1366, 1024}}) {
    const Letterbox box = FitFourByThree(window.x, window.y);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 640; ++x) {
        const Point back = ScreenFromWindow(box, WindowFromScreen(box, {x, y}));
        ASSERT_EQ(back.x, x) << window.x << "x" << window.y << " at " << x << "," << y;
        ASSERT_EQ(back.y, y) << window.x << "x" << window.y << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace vortan
