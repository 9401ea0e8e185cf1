#include "core/key_reader.hpp"

#include <utility>

#include "autos/playback.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "frame/status_line.hpp"

namespace vortan {

// The slot holds the key itself, empty when none: a marker byte would lose a
// typed key of that code.
std::string PushKey(App& app, const std::string& key) {
  std::string& slot = app.state.prompt.pushedKey;
  if (!key.empty()) {
    slot = key.substr(0, 2);
    return key;
  }
  return std::exchange(slot, std::string{});
}

std::string NextKey(App& app) {
  ProgramState& s = app.state;
  std::string k = PushKey(app, "");
  if (!k.empty()) return k;
  if (s.autos.autoPlaying && !s.autos.autoWaiting) return NextAutoKey(app);
  k = app.console.ReadKey();
  if (!k.empty()) NoteTypedKey(app);
  if (k == "-") return kEscKey;
  if (s.autos.autoWaiting) {
    if (k.size() == 1 && k[0] == kEnter) s.autos.autoWaiting = false;
    if (IsEsc(k)) StopAuto(app, 1);
  }
  return k;
}

void IdleForInput(App& app) {
  KeepRecoveryCopyIfDue(app);
  const double due = RecoveryCopyDueIn(app);
  if (due < 0) {
    app.console.IdleUntilInput();
  } else {
    app.console.IdleUntilInputAtMost(due);
  }
}

void IdleBetweenPolls(App& app) {
  const ProgramState& s = app.state;
  if (s.autos.autoPlaying && !s.autos.autoWaiting) {
    app.console.PresentIfChanged();
    return;
  }
  IdleForInput(app);
}

std::string WaitNextKey(App& app) {
  for (;;) {
    std::string k = NextKey(app);
    if (!k.empty()) return k;
    IdleBetweenPolls(app);
  }
}

char WaitNextChoice(App& app, std::string_view letters) {
  for (;;) {
    const std::string key = UpperKey(WaitNextKey(app));
    if (key.size() != 1) continue;
    if (key[0] == kEsc) return 0;
    if (letters.find(key[0]) != std::string_view::npos) return key[0];
  }
}

std::string WaitReadKey(App& app) {
  for (;;) {
    std::string k = app.console.ReadKey();
    if (!k.empty()) {
      NoteTypedKey(app);
      return k;
    }
    IdleForInput(app);
  }
}

int OfferSaveFirst(App& app) {
  Console& con = app.console;
  ProgramState& s = app.state;
  ClearPromptRow(con);
  con.MoveTextCursor(25, 4);
  con.PrintText("Whole design has not been saved - save first?  ");
  Say(con, 25, con.TextColumn(), {{14, "Y"}, {15, "es, "}, {14, "N"}, {15, "o, or "}, {14, "Esc"}});
  s.prompt.answerKey = "";
  for (;;) {
    s.prompt.answerKey = UpperKey(WaitReadKey(app));
    if (IsEsc(s.prompt.answerKey) || s.prompt.answerKey == "Y" || s.prompt.answerKey == "N") break;
  }
  if (s.prompt.answerKey == "N") return 0;
  if (s.prompt.answerKey == "Y") {
    PushKey(app, "S");
    s.prompt.answerKey = "S";
  }
  RestoreStatusLines(app);
  return 1;
}

}  // namespace vortan
