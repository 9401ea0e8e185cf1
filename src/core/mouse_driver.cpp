#include "core/mouse_driver.hpp"

namespace vortan {

bool MouseDetect(App& app) {
  return app.console.Host().MouseAvailable();
}

int MouseRead(App& app, int& x, int& y) {
  const MouseState& mouse = app.state.mouse;
  app.console.Host().MouseKeysAttached((mouse.leftAttached ? 1 : 0) | (mouse.rightAttached ? 2 : 0));
  const MouseReading r = app.console.Host().MouseRead();
  x = r.x;
  y = r.y;
  app.state.mouse.mouseButtons = r.buttons & 3;
  return r.buttons & 3;
}

void MouseSetRange(App& app, int xMin, int yMin, int xMax, int yMax) {
  app.console.Host().MouseSetRange(xMin, yMin, xMax, yMax);
}

void MouseSetPosition(App& app, int x, int y) {
  app.console.Host().MouseSetPosition(x, y);
}

void MouseSetArea(App& app, int xMin, int yMin, int xMax, int yMax) {
  app.console.Host().MouseSetArea(xMin, yMin, xMax, yMax);
}

bool MouseTakeClick(App& app, int& x, int& y) {
  return app.console.Host().TakeClickOutside(x, y);
}

}  // namespace vortan
