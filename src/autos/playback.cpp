#include "autos/playback.hpp"

#include "core/keys.hpp"
#include "core/say.hpp"

namespace vortan {

// Plain key symbols only: blanks and "}" play nothing, a backslash plays its
// escape, any other character plays itself in capitals.
std::string NextAutoKey(App& app) {
  ProgramState& s = app.state;
  if (s.playLen < s.playPos) {
    StopAuto(app, 1);
    return "";
  }
  const std::string typed = app.console.ReadKey();
  if (typed.size() == 1 && typed[0] == kEsc) {
    StopAuto(app, 1);
    return typed;
  }
  const char c = UpperKey(std::string(1, s.playText[static_cast<std::size_t>(s.playPos - 1)]))[0];
  s.playPos += 1;
  if (c == '}' || c == ' ') return "";
  if (c == '\\' || c == '{') {
    if (s.playLen < s.playPos) return "";
    const char next = s.playText[static_cast<std::size_t>(s.playPos - 1)];
    s.playPos += 1;
    if (c == '\\') return KeyText(DecodeKeySymbol(std::string{c, next}));
    return "";
  }
  return std::string(1, c);
}

// Autos are not played from the function keys yet.
void StartAuto(App& /*app*/, int /*n*/) {}

void StopAuto(App& app, int showIndicator) {
  ProgramState& s = app.state;
  s.autoWaiting = 0;
  s.autoPlaying = 0;
  s.keyRegister = 0;
  s.playPos = 1;
  s.repeatCount = 0;
  s.loopStart.fill(0);
  s.loopCount.fill(0);
  if (showIndicator != 1) return;
  Console& con = app.console;
  const bool progress = s.viewMode == -1;
  if (progress) con.SetPages(0, 1);
  RestoreMenuWord(con, 9, "Auto");
  if (progress) con.SetPages(1, 1);
}

}  // namespace vortan
