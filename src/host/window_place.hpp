#pragma once

#include <optional>
#include <string>

namespace vortan {

// A window's inner area on the desktop, or a display's usable area.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

// The frame the window manager puts around the inner area.
struct WindowBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// The first window: the largest 4:3 size in steps of 160 x 120 whose frame
// fits the usable area, never below 640 x 480, centred in it.
WindowRect FirstWindowRect(const WindowRect& usable, const WindowBorders& borders);
// Whether the window with its frame lies wholly in the usable area.
bool FitsIn(const WindowRect& window, const WindowBorders& borders, const WindowRect& usable);

// The window's place as the state folder keeps it: "x y width height".
std::string WindowRectText(const WindowRect& window);
std::optional<WindowRect> ParseWindowRect(const std::string& text);

// The state file that keeps where the user left the window.
inline const std::string kWindowPlaceFile = "window-place";

}  // namespace vortan
