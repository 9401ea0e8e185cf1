#include "autos/playback.hpp"

#include "autos/play_text.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "frame/status_line.hpp"

namespace vortan {

int KeySymbolLength(const ProgramState& s, int pos) {
  const int end = PlayEnd(s);
  if (pos > end) return 0;
  return PlayChar(s, pos) == '\\' && pos + 1 <= end ? 2 : 1;
}

void AutoError(App& app, int n) {
  app.state.autos.autoError = n;
  StopAuto(app, 1);
}

std::string NextAutoKey(App& app) {
  ProgramState& s = app.state;
  if (PlayEnd(s) < s.autos.playPos) {
    StopAuto(app, 1);
    return "";
  }
  // Only Esc counts while an auto plays; anything else typed is lost.
  const std::string typed = app.console.ReadKey();
  if (IsEsc(typed)) {
    StopAuto(app, 1);
    return typed;
  }
  const char c = Capital(PlayChar(s, s.autos.playPos));
  s.autos.playPos += 1;
  if (c == '}' || c == ' ') return "";
  if (c != '\\' && c != '{') return std::string(1, c);
  if (PlayEnd(s) < s.autos.playPos) return "";
  const char next = PlayChar(s, s.autos.playPos);
  s.autos.playPos += 1;
  if (c == '\\') return KeyText(DecodeKeySymbol(std::string{c, next}));
  return BraceCommand(app, Capital(next));
}

void StartAuto(App& app, int n) {
  ProgramState& s = app.state;
  Console& con = app.console;
  const auto i = static_cast<std::size_t>(n);
  const bool locked = s.autos.autoComments[i] == "!LOCK!";
  if (s.autos.autoDefined[i] && (!locked || s.autos.autoPlaying)) {
    s.autos.playPos = 1;
    s.autos.playText = s.autos.autoTexts[i];
    s.autos.autoPlaying = true;
    s.autos.playLen = static_cast<int>(s.autos.playText.size());
    Say(con, 9, 71, {{14, "Auto"}});
    return;
  }
  ClearPromptRow(con);
  Say(con, 25, 16,
      {{15, locked ? "Auto key space is locked" : "Auto number not defined"},
       {15, " - press "},
       {14, "any key"}});
  if (s.autos.autoPlaying) {
    StopAuto(app, 1);
    s.autos.autoError = 10;
  }
  WaitNextKey(app);
  RestoreStatusLines(app);
}

void StopAuto(App& app, int showIndicator) {
  ProgramState& s = app.state;
  s.autos.autoWaiting = false;
  s.autos.autoPlaying = false;
  s.autos.keyRegister = 0;
  s.autos.playPos = 1;
  s.prompt.repeatCount = 0;
  s.autos.loopStart.fill(0);
  s.autos.loopCount.fill(0);
  if (showIndicator != 1) return;
  Console& con = app.console;
  // The indicator lives on page 0, also while the progress view shows page 1.
  const bool progress = s.otherview.viewMode == -1;
  if (progress) con.SetPages(0, 1);
  RestoreMenuWord(con, 9, "Auto");
  if (progress) con.SetPages(1, 1);
}

}  // namespace vortan
