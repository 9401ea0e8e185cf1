#include "host/letterbox.hpp"

#include <algorithm>

#include "display/console.hpp"

namespace vortan {
namespace {

// Floor division, so points left of or above the area stay outside it.
int FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

int ScreenCoordinate(int window, int origin, int extent, int screenExtent) {
  if (extent <= 0) return 0;
  const int s = FloorDiv(static_cast<long long>(window - origin) * screenExtent, extent);
  return std::clamp(s, 0, screenExtent - 1);
}

int WindowCoordinate(int screen, int origin, int extent, int screenExtent) {
  return origin + FloorDiv((2LL * screen + 1) * extent, 2LL * screenExtent);
}

}  // namespace

Letterbox FitFourByThree(int windowWidth, int windowHeight) {
  Letterbox box;
  if (static_cast<long long>(windowWidth) * 3 > static_cast<long long>(windowHeight) * 4) {
    box.height = windowHeight;
    box.width = windowHeight * 4 / 3;
  } else {
    box.width = windowWidth;
    box.height = windowWidth * 3 / 4;
  }
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

Point ScreenFromWindow(const Letterbox& box, Point window) {
  return {ScreenCoordinate(window.x, box.x, box.width, kScreenWidth),
          ScreenCoordinate(window.y, box.y, box.height, kScreenHeight)};
}

Point WindowFromScreen(const Letterbox& box, Point screen) {
  return {WindowCoordinate(screen.x, box.x, box.width, kScreenWidth),
          WindowCoordinate(screen.y, box.y, box.height, kScreenHeight)};
}

}  // namespace vortan
