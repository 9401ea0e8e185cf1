#include "frame/needle_sprite.hpp"

#include "frame/overview.hpp"

namespace vortan {

namespace {

int SpriteX(const ProgramState& s) {
  return OverviewX(s.needleStitch) + 3;
}
int SpriteY(const ProgramState& s) {
  return OverviewY(s.needleRow) + 1;
}

}  // namespace

void DrawSpriteNeedle(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  s.needleShown = kTrue;
  const int x = SpriteX(s);
  const int y = SpriteY(s);
  con.GetImage(x, y, x + 15, y + 7, s.needleBackground);
  con.PutImage(x, y, s.needleImageMask, PutMode::And);
  con.PutImage(x, y, s.needleImage, PutMode::Xor);
}

void EraseSpriteNeedle(App& app) {
  ProgramState& s = app.state;
  if (s.needleShown != kTrue) return;
  s.needleShown = 0;
  const int x = SpriteX(s);
  const int y = SpriteY(s);
  app.console.PutImage(x, y, s.needleImage, PutMode::Xor);
  app.console.PutImage(x, y, s.needleBackground, PutMode::Or);
}

}  // namespace vortan
