#pragma once

#include <optional>

#include "display/console.hpp"
#include "host/letterbox.hpp"

namespace vortan {

// How a window's pointer reaches the program. Inside the area the mouse
// serves in the current view, it reads as it is, kept within the range;
// outside, the program reads the last position inside with no button down,
// so nothing out there moves the needle or paints, and a press there is a
// click for the program to take (on a menu word, say).
class PointerArea {
 public:
  void SetRange(int xMin, int yMin, int xMax, int yMax);
  void SetArea(int xMin, int yMin, int xMax, int yMax);
  bool Inside(Point p) const;
  // What the program reads with the pointer at p and the buttons down.
  MouseReading Read(Point p, int buttons);
  // The program puts the pointer at p: where it lands.
  Point Place(Point p);
  // A button went down at p: outside the area it is a click.
  void Press(Point p);
  std::optional<Point> TakeClick();

 private:
  Point Clamped(Point p) const;

  Point rangeLow_{0, 0};
  Point rangeHigh_{kScreenWidth - 1, kScreenHeight - 1};
  Point areaLow_{0, 0};
  Point areaHigh_{kScreenWidth - 1, kScreenHeight - 1};
  Point lastInside_;
  std::optional<Point> click_;
};

}  // namespace vortan
