#include "program/command_loop.hpp"

#include <string>
#include <utility>

#include "autos/playback.hpp"
#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/mouse_driver.hpp"
#include "core/recovery.hpp"
#include "core/window_title.hpp"
#include "frame/float_marks.hpp"
#include "frame/frame_keys.hpp"
#include "frame/otherview.hpp"
#include "menus/options_menu.hpp"
#include "menus/quit.hpp"
#include "program/undo_command.hpp"

namespace vortan {

namespace {

// A closed window asks to quit as "Q" would, at the next key the loop reads;
// a prompt in progress has finished by then. A playing auto stops first, as
// Esc stops it, so that it neither answers the question nor plays on.
bool TakeClose(App& app) {
  if (!app.console.Host().TakeCloseRequest()) return false;
  if (app.state.autos.autoPlaying) StopAuto(app, 1);
  app.state.prompt.repeatCount = 0;
  app.state.prompt.commandKey = "Q";
  app.state.prompt.closeAsked = true;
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
  if (s.prompt.repeatCount == 0) {
    s.prompt.commandKey = "";
    // A click while the last command ran (in a prompt, say) is no command.
    if (s.mouse.mousePresent) MenuClickKey(app);
    for (;;) {
      s.prompt.commandKey = NextKey(app);
      if (!s.prompt.commandKey.empty()) break;
      if (s.mouse.mousePresent && !s.autos.autoPlaying) {
        if (s.otherview.viewMode == 0) {
          PollMouseInFrame(app);
        } else {
          PollMouseInOtherview(app);
        }
        if (s.prompt.commandKey.empty()) s.prompt.commandKey = MenuClickKey(app);
        if (!s.prompt.commandKey.empty()) break;
      }
      // A stroke ends when the buttons are up, an auto run when it has stopped;
      // what the user does next is a step of its own.
      if (s.mouse.mouseButtons == 0 && !s.autos.autoPlaying) NextUndoStep(app);
      IdleBetweenPolls(app);
      if (TakeClose(app)) return;
    }
    s.prompt.commandKey = UpperKey(s.prompt.commandKey);
    return;
  }
  if (s.autos.autoPlaying) {
    s.autos.autoPlaying = false;
    const std::string k = NextKey(app);
    if (IsEsc(k)) {
      StopAuto(app, 1);
    } else {
      s.autos.autoPlaying = true;
    }
  } else if (IsEsc(NextKey(app))) {
    s.prompt.repeatCount = 0;
  }
}

void ShowPlaybackError(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  con.MoveTextCursor(1, 71);
  if (s.autos.autoError != 0) {
    con.Beep();
    con.SetTextColour(12);
    con.PrintText("AErr: " + std::to_string(s.autos.autoError));
    con.SetTextColour(15);
    s.autos.autoError = 0;
  } else {
    con.PrintText(std::string(9, ' '));
  }
}

}  // namespace

void BeginCommandLoop(App& app) {
  ProgramState& s = app.state;
  s.otherview.viewMode = 0;
  s.prompt.commandKey = "";
  const std::string tail = app.machine.CommandTail();
  if (!tail.empty()) {
    s.autos.autoPlaying = true;
    s.autos.playLen = static_cast<int>(tail.size());
    s.autos.playText = UpperKey(tail);
  }
  ShowWindowTitle(app);
}

bool CommandPass(App& app) {
  ProgramState& s = app.state;
  if (s.prompt.commandKey == "Q") return false;
  KeepRecoveryCopyIfDue(app);
  s.mouse.mousePainted = false;
  // A Repeat, an auto run and a mouse stroke are one step each, however many
  // passes they take.
  const bool sameStep = s.prompt.repeatCount != 0 || s.autos.autoPlaying || s.mouse.mouseButtons != 0;
  if (!sameStep) NextUndoStep(app);
  s.design.undoHistory.Open(s);
  const bool repeating = s.prompt.repeatCount != 0;
  // A key not pushed back by the last pass starts a chain of attachments
  // afresh; so does a pass of a repetition, whose stop check drops that key.
  if (repeating || s.prompt.pushedKey.empty()) s.mouse.attachChain.clear();
  const bool quitAfterSave = std::exchange(s.prompt.quitAfterSave, false);
  GetCommandKey(app);
  EndFloatNotice(app);
  const std::string key = s.prompt.commandKey;
  bool handled = false;
  // Ctrl+Z and Ctrl+Y typed at the keyboard; from an auto they keep their
  // classic meaning. A key read after the auto stopped is the user's.
  if (!repeating && !s.autos.autoPlaying && key.size() == 1 && (key[0] == kUndoKey || key[0] == kRedoKey)) {
    const CommandFn run = key[0] == kUndoKey ? UndoCommand : RedoCommand;
    if (s.otherview.viewMode == 1) {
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
  if (!handled) handled = s.otherview.viewMode == 0 ? FrameKey(app, key) : OtherviewKey(app, key);
  if ((key == " " && !handled) || key == "}") handled = true;
  if (!handled) {
    const Command* command = FindCommand(key);
    if (command != nullptr && (command->allowed == nullptr || command->allowed(s))) {
      if (s.otherview.viewMode == 1) {
        RunFromOtherview(app, command->run);
      } else {
        command->run(app);
      }
      if (key == "R" && s.prompt.repeatCount != 0) s.prompt.repeatCount += 1;
      // A failed, cancelled or block save leaves the design unsaved, and the program stays.
      if (quitAfterSave && key == "S" && s.design.designSaved) QuitWithoutAsking(app);
    }
  }
  if (s.prompt.repeatCount != 0) s.prompt.repeatCount -= 1;
  // The marks follow whatever the pass changed.
  RefreshFloatMarks(app);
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
