#include "program/command_loop.hpp"

#include <string>

#include "autos/playback.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/mouse_driver.hpp"
#include "core/window_title.hpp"
#include "frame/frame_keys.hpp"
#include "frame/otherview.hpp"
#include "menus/options_menu.hpp"
#include "program/undo_command.hpp"

namespace vortan {

namespace {

// A closed window asks to quit as "Q" would, at the next key the loop reads;
// a prompt in progress has finished by then.
bool TakeClose(App& app) {
  if (!app.console.Host().TakeCloseRequest()) return false;
  app.state.repeatCount = 0;
  app.state.commandKey = "Q";
  return true;
}

// A click on a word of the options menu types its key, in either view.
std::string MenuClickKey(App& app) {
  int x = 0;
  int y = 0;
  if (!MouseTakeClick(app, x, y)) return "";
  return OptionsMenuKeyAt(app.state, x, y);
}

void GetCommandKey(App& app) {
  ProgramState& s = app.state;
  if (TakeClose(app)) return;
  if (s.repeatCount == 0) {
    s.commandKey = "";
    // A click while the last command ran (in a prompt, say) is no command.
    if (s.mousePresent == kTrue) MenuClickKey(app);
    for (;;) {
      s.commandKey = NextKey(app);
      if (!s.commandKey.empty()) break;
      if (s.mousePresent == kTrue && s.autoPlaying == 0) {
        if (s.viewMode == 0) {
          PollMouseInFrame(app);
        } else {
          PollMouseInOtherview(app);
        }
        if (s.commandKey.empty()) s.commandKey = MenuClickKey(app);
        if (!s.commandKey.empty()) break;
      }
      // A stroke ends when the buttons are up, an auto run when it has stopped;
      // what the user does next is a step of its own.
      if (s.mouseButtons == 0 && s.autoPlaying == 0) NextUndoStep(app);
      IdleBetweenPolls(app);
      if (TakeClose(app)) return;
    }
    s.commandKey = UpperKey(s.commandKey);
    return;
  }
  if (s.autoPlaying == kTrue) {
    s.autoPlaying = 0;
    const std::string k = NextKey(app);
    if (IsEsc(k)) {
      StopAuto(app, 1);
    } else {
      s.autoPlaying = kTrue;
    }
  } else if (IsEsc(NextKey(app))) {
    s.repeatCount = 0;
  }
}

void ShowPlaybackError(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  con.MoveTextCursor(1, 71);
  if (s.autoError != 0) {
    con.Beep();
    con.SetTextColour(12);
    con.PrintText("AErr: " + std::to_string(s.autoError));
    con.SetTextColour(15);
    s.autoError = 0;
  } else {
    con.PrintText(std::string(9, ' '));
  }
}

}  // namespace

void BeginCommandLoop(App& app) {
  ProgramState& s = app.state;
  s.viewMode = 0;
  s.commandKey = "";
  const std::string tail = app.machine.CommandTail();
  if (!tail.empty()) {
    s.autoPlaying = kTrue;
    s.playLen = static_cast<int>(tail.size());
    s.playText = UpperKey(tail);
  }
  ShowWindowTitle(app);
}

bool CommandPass(App& app) {
  ProgramState& s = app.state;
  if (s.commandKey == "Q") return false;
  s.mousePainted = 0;
  // A Repeat, an auto run and a mouse stroke are one step each, however many
  // passes they take.
  const bool sameStep = s.repeatCount != 0 || s.autoPlaying != 0 || s.mouseButtons != 0;
  if (!sameStep) NextUndoStep(app);
  s.undoHistory.Open(s);
  const bool repeating = s.repeatCount != 0;
  GetCommandKey(app);
  const std::string key = s.commandKey;
  bool handled = false;
  // Ctrl+Z and Ctrl+Y typed at the keyboard; from an auto they keep their
  // classic meaning. A key read after the auto stopped is the user's.
  if (!repeating && s.autoPlaying == 0 && key.size() == 1 && (key[0] == kUndoKey || key[0] == kRedoKey)) {
    const CommandFn run = key[0] == kUndoKey ? UndoCommand : RedoCommand;
    if (s.viewMode == 1) {
      RunFromOtherview(app, run);
    } else {
      run(app);
    }
    handled = true;
  }
  if (!handled && IsFunctionKey(key)) {
    StartAuto(app, FunctionKeyNumber(key));
    handled = true;
  }
  if (!handled) handled = s.viewMode == 0 ? FrameKey(app, key) : OtherviewKey(app, key);
  if ((key == " " && !handled) || key == "}") handled = true;
  if (!handled) {
    const Command* command = FindCommand(key);
    if (command != nullptr && (command->allowed == nullptr || command->allowed(s))) {
      if (s.viewMode == 1) {
        RunFromOtherview(app, command->run);
      } else {
        command->run(app);
      }
      if (key == "R" && s.repeatCount != 0) s.repeatCount += 1;
    }
  }
  if (s.repeatCount != 0) s.repeatCount -= 1;
  ShowPlaybackError(app);
  ShowWindowTitle(app);
  return true;
}

void RunCommandPasses(App& app) {
  while (CommandPass(app)) {
  }
}

void CommandLoop(App& app) {
  BeginCommandLoop(app);
  RunCommandPasses(app);
}

}  // namespace vortan
