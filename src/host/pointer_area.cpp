#include "host/pointer_area.hpp"

#include <algorithm>
#include <utility>

namespace vortan {

namespace {

// Corners in either order make the same rectangle.
void SetCorners(Point& low, Point& high, int x1, int y1, int x2, int y2) {
  low = {std::min(x1, x2), std::min(y1, y2)};
  high = {std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void PointerArea::SetRange(int xMin, int yMin, int xMax, int yMax) {
  SetCorners(rangeLow_, rangeHigh_, xMin, yMin, xMax, yMax);
  lastInside_ = Clamped(lastInside_);
}

void PointerArea::SetArea(int xMin, int yMin, int xMax, int yMax) {
  SetCorners(areaLow_, areaHigh_, xMin, yMin, xMax, yMax);
}

bool PointerArea::Inside(Point p) const {
  return p.x >= areaLow_.x && p.x <= areaHigh_.x && p.y >= areaLow_.y && p.y <= areaHigh_.y;
}

MouseReading PointerArea::Read(Point p, int buttons) {
  if (!Inside(p)) return {0, lastInside_.x, lastInside_.y};
  lastInside_ = Clamped(p);
  return {buttons, lastInside_.x, lastInside_.y};
}

Point PointerArea::Place(Point p) {
  lastInside_ = Clamped(p);
  return lastInside_;
}

void PointerArea::Press(Point p) {
  if (!Inside(p)) click_ = p;
}

std::optional<Point> PointerArea::TakeClick() {
  return std::exchange(click_, std::nullopt);
}

Point PointerArea::Clamped(Point p) const {
  return {std::clamp(p.x, rangeLow_.x, rangeHigh_.x), std::clamp(p.y, rangeLow_.y, rangeHigh_.y)};
}

}  // namespace vortan
