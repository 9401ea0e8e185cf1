#include "frame/needle_sprite.hpp"

#include "frame/overview.hpp"

namespace vortan {

namespace {

int SpriteX(const ProgramState& s) {
  return OverviewX(s.frame.needleStitch) + 3;
}
int SpriteY(const ProgramState& s) {
  return OverviewY(s.frame.needleRow) + 1;
}

}  // namespace

void DrawSpriteNeedle(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.otherview.needleShown = true;
  const int x = SpriteX(s);
  const int y = SpriteY(s);
  con.GetImage(x, y, x + 15, y + 7, s.otherview.needleBackground);
  con.PutImage(x, y, s.otherview.needleImageMask, PutMode::And);
  con.PutImage(x, y, s.otherview.needleImage, PutMode::Xor);
}

void EraseSpriteNeedle(App& app) {
  ProgramState& s = app.state;
  if (!s.otherview.needleShown) return;
  s.otherview.needleShown = false;
  const int x = SpriteX(s);
  const int y = SpriteY(s);
  app.console.PutImage(x, y, s.otherview.needleImage, PutMode::Xor);
  app.console.PutImage(x, y, s.otherview.needleBackground, PutMode::Or);
}

}  // namespace vortan
