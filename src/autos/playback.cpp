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
  app.state.autoError = n;
  StopAuto(app, 1);
}

std::string NextAutoKey(App& app) {
  ProgramState& s = app.state;
  if (PlayEnd(s) < s.playPos) {
    StopAuto(app, 1);
    return "";
  }
  // Only Esc counts while an auto plays; anything else typed is lost.
  const std::string typed = app.console.ReadKey();
  if (IsEsc(typed)) {
    StopAuto(app, 1);
    return typed;
  }
  const char c = Capital(PlayChar(s, s.playPos));
  s.playPos += 1;
  if (c == '}' || c == ' ') return "";
  if (c != '\\' && c != '{') return std::string(1, c);
  if (PlayEnd(s) < s.playPos) return "";
  const char next = PlayChar(s, s.playPos);
  s.playPos += 1;
  if (c == '\\') return KeyText(DecodeKeySymbol(std::string{c, next}));
  return BraceCommand(app, Capital(next));
}

void StartAuto(App& app, int n) {
  ProgramState& s = app.state;
  Console& con = app.console;
  const auto i = static_cast<std::size_t>(n);
  const bool locked = s.autoComments[i] == "!LOCK!";
  if (s.autoDefined[i] != 0 && (!locked || s.autoPlaying != 0)) {
    s.playPos = 1;
    s.playText = s.autoTexts[i];
    s.autoPlaying = kTrue;
    s.playLen = static_cast<int>(s.playText.size());
    Say(con, 9, 71, {{14, "Auto"}});
    return;
  }
  ClearPromptRow(con);
  Say(con, 25, 16,
      {{15, locked ? "Auto key space is locked" : "Auto number not defined"},
       {15, " - press "},
       {14, "any key"}});
  if (s.autoPlaying != 0) {
    StopAuto(app, 1);
    s.autoError = 10;
  }
  WaitNextKey(app);
  RestoreStatusLines(app);
}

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
  // The indicator lives on page 0, also while the progress view shows page 1.
  const bool progress = s.viewMode == -1;
  if (progress) con.SetPages(0, 1);
  RestoreMenuWord(con, 9, "Auto");
  if (progress) con.SetPages(1, 1);
}

}  // namespace vortan
