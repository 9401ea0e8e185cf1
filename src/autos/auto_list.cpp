#include "autos/auto_list.hpp"

#include <string>
#include <string_view>

#include "autos/auto_loader.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/say.hpp"
#include "prompts/frame_area.hpp"

namespace vortan {

namespace {

// The comments' column up to the frame's right border.
constexpr std::size_t kCommentWidth = 55;

void ShowAutoLines(App& app) {
  const ProgramState& s = app.state;
  Console& con = app.console;
  DrawTextBox(con, "D", 3, 9, 3, 52, 15);
  Say(con, 4, 11, {{10, "LIST OF AUTO NUMBERS AND COMMENTS FROM AUTO FILE"}});
  Say(con, 8, 6, {{15, "AUTO    COMMENTS LINE FROM AUTO FILE"}});
  const std::string rule(4, static_cast<char>(196));
  Say(con, 9, 6, {{15, rule + "    " + std::string(28, static_cast<char>(196))}});
  for (int n = 1; n <= kAutoCount; ++n) {
    const int row = n < kAutoCount ? 10 + n : 21;
    Say(con, row, n < kAutoCount ? 7 : 6, {{15, "F" + std::to_string(n)}});
    const std::string& comment = s.autos.autoComments[static_cast<std::size_t>(n)];
    if (comment == "!LOCK!") {
      Say(con, row, 14, {{2, "<auto space locked by another auto>"}});
    } else if (!s.autos.autoDefined[static_cast<std::size_t>(n)]) {
      Say(con, row, 14, {{7, "<auto not defined>"}});
    } else if (comment.empty()) {
      Say(con, row, 14, {{7, "<no comments>"}});
    } else {
      // A longer comment would run over the frame's border and the menu.
      Say(con, row, 14, {{14, std::string_view(comment).substr(0, kCommentWidth)}});
    }
  }
}

void ShowActionMenu(Console& con) {
  Say(con, 25, 3,
      {{14, "C"},
       {15, "lear, "},
       {14, "L"},
       {15, "eft attach, "},
       {14, "R"},
       {15, "ight attach, "},
       {14, "U"},
       {15, "nattach both, or "},
       {14, "Esc"},
       {15, " to Cancel"}});
}

void ShowAttachPrompt(Console& con) {
  ClearPromptRow(con);
  Say(con, 25, 3,
      {{14, "F1-F10"},
       {15, " auto attachment, "},
       {14, "Esc"},
       {15, " to Cancel, or "},
       {14, "any other key"},
       {15, " to attach"}});
}

// An auto on a function key can be attached when it is defined and its
// comment does not keep it for other autos.
bool CanAttachAuto(const AutoState& a, int n) {
  const std::size_t i = static_cast<std::size_t>(n);
  return a.autoDefined[i] && (a.autoComments[i].empty() || a.autoComments[i][0] != '*');
}

void Attach(App& app, bool left) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowAttachPrompt(con);
  for (;;) {
    const std::string key = UpperKey(WaitNextKey(app));
    if (IsEsc(key)) return;
    if (key.size() == 2) {
      if (!IsFunctionKey(key)) continue;
      if (!CanAttachAuto(s.autos, FunctionKeyNumber(key))) {
        ClearPromptRow(con);
        Say(con, 25, 16, {{15, "Auto number not defined - press "}, {14, "any key"}});
        WaitNextKey(app);
        ShowAttachPrompt(con);
        continue;
      }
    }
    (left ? s.mouse.leftAttached : s.mouse.rightAttached) = true;
    (left ? s.mouse.leftAttachKey : s.mouse.rightAttachKey) = key;
    return;
  }
}

// False when the autos were cleared.
bool KeepAutos(App& app) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 7,
      {{15, "Clear autos? - press "},
       {14, "Y"},
       {15, " for Yes, or "},
       {14, "any other key"},
       {15, " for No"}});
  if (UpperKey(WaitReadKey(app)) != "Y") return true;
  ClearAllAutos(app.state.autos);
  return false;
}

}  // namespace

void AutoListCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 9, "Auto");
  ClearPromptRow(con);
  CoverFrameArea(app);
  ShowAutoLines(app);
  for (bool listing = true; listing;) {
    ShowActionMenu(con);
    std::string key;
    do {
      key = UpperKey(WaitNextKey(app));
    } while (key != "C" && key != "L" && key != "R" && key != "U" && !IsEsc(key));
    if (IsEsc(key)) break;
    if (key == "C") {
      listing = KeepAutos(app);
    } else if (key == "U") {
      s.mouse.leftAttached = false;
      s.mouse.rightAttached = false;
    } else {
      Attach(app, key == "L");
    }
    ClearPromptRow(con);
  }
  RestoreFrameArea(app);
  RestoreMenuWord(con, 9, "Auto");
}

}  // namespace vortan
