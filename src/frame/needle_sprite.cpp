#include "frame/needle_sprite.hpp"

#include "frame/overview.hpp"

namespace vortan {

namespace {

int SpriteX(const FrameState& f) {
  return OverviewX(f.needleStitch) + 3;
}
int SpriteY(const FrameState& f) {
  return OverviewY(f.needleRow) + 1;
}

}  // namespace

void DrawSpriteNeedle(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.otherview.needleShown = true;
  const int x = SpriteX(s.frame);
  const int y = SpriteY(s.frame);
  con.GetImage(x, y, x + 15, y + 7, s.otherview.needleBackground);
  con.PutImage(x, y, s.otherview.needleImageMask, PutMode::And);
  con.PutImage(x, y, s.otherview.needleImage, PutMode::Xor);
}

void EraseSpriteNeedle(App& app) {
  ProgramState& s = app.state;
  if (!s.otherview.needleShown) return;
  s.otherview.needleShown = false;
  const int x = SpriteX(s.frame);
  const int y = SpriteY(s.frame);
  app.console.PutImage(x, y, s.otherview.needleImage, PutMode::Xor);
  app.console.PutImage(x, y, s.otherview.needleBackground, PutMode::Or);
}

}  // namespace vortan
