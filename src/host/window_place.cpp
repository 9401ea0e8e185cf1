#include "host/window_place.hpp"

#include <algorithm>
#include <sstream>

namespace vortan {

WindowRect FirstWindowRect(const WindowRect& usable, const WindowBorders& borders) {
  const int roomX = usable.width - borders.left - borders.right;
  const int roomY = usable.height - borders.top - borders.bottom;
  // 640 x 480 is four steps of 160 x 120.
  const int steps = std::max(4, std::min(roomX / 160, roomY / 120));
  WindowRect w{0, 0, steps * 160, steps * 120};
  // Centred with its frame; a display smaller than the window shows its top left.
  w.x = usable.x + borders.left + std::max(0, (roomX - w.width) / 2);
  w.y = usable.y + borders.top + std::max(0, (roomY - w.height) / 2);
  return w;
}

bool FitsIn(const WindowRect& window, const WindowBorders& borders, const WindowRect& usable) {
  return window.width > 0 && window.height > 0 && window.x - borders.left >= usable.x &&
         window.y - borders.top >= usable.y &&
         window.x + window.width + borders.right <= usable.x + usable.width &&
         window.y + window.height + borders.bottom <= usable.y + usable.height;
}

std::string WindowRectText(const WindowRect& window) {
  return std::to_string(window.x) + " " + std::to_string(window.y) + " " + std::to_string(window.width) +
         " " + std::to_string(window.height) + "\n";
}

std::optional<WindowRect> ParseWindowRect(const std::string& text) {
  std::istringstream in(text);
  WindowRect w;
  std::string rest;
  if (!(in >> w.x >> w.y >> w.width >> w.height) || (in >> rest)) return std::nullopt;
  if (w.width < 1 || w.height < 1) return std::nullopt;
  return w;
}

}  // namespace vortan
