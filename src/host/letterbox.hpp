#pragma once

namespace vortan {

struct Point {
  int x = 0;
  int y = 0;
};

// Where the 640 x 200 page shows in a window: the largest 4:3 area centred in
// it, as on a monitor of the time.
struct Letterbox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

Letterbox FitFourByThree(int windowWidth, int windowHeight);

// The screen pixel under a window pixel; points beside the area give the
// nearest edge pixel.
Point ScreenFromWindow(const Letterbox& box, Point window);

// The window pixel at the centre of a screen pixel, so that it reads back as
// the same screen pixel.
Point WindowFromScreen(const Letterbox& box, Point screen);

}  // namespace vortan
