#include "menus/knitting_command.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "core/window_title.hpp"
#include "frame/knitting_model.hpp"
#include "frame/knitting_view.hpp"
#include "frame/mouse.hpp"
#include "prompts/line_input.hpp"

namespace vortan {

namespace {

// The knitting view's part of the window title.
constexpr std::string_view kKnittingTitlePart = "knitting";

constexpr int kPageStep = 10;

bool MouseInUse(const ProgramState& s) {
  return s.mouse.mousePresent && !s.mouse.mouseOff;
}

// The next key, or a button just pressed as the next or the previous row:
// a button held down counts once.
std::string ViewKey(App& app, int& buttonsHeld) {
  // The view may be open for hours: a closed window leaves it and asks to quit.
  if (app.console.Host().TakeCloseRequest()) {
    PushKey(app, "Q");
    app.state.prompt.closeAsked = true;
    return kEscKey;
  }
  std::string key = UpperKey(NextKey(app));
  if (!key.empty() || !MouseInUse(app.state) || app.state.autos.autoPlaying) return key;
  int x = 0;
  int y = 0;
  const int buttons = MouseRead(app, x, y);
  const bool pressed = buttonsHeld == 0;
  buttonsHeld = buttons;
  if (pressed && buttons == 1) return " ";
  if (pressed && buttons == 2) return std::string(1, static_cast<char>(kBackspace));
  return "";
}

void SayFailure(App& app, std::string_view message) {
  ClearPromptRow(app.console);
  Say(app.console, 25, 2, {{12, message}, {12, " - press any key"}});
  WaitNextKey(app);
}

// "N": the knitter's leftmost needle in use, typed as L12 or R5; Enter alone
// centres the knitting again, Esc keeps the needle as it was.
void AskFirstNeedle(App& app, const KnitRange& range, KnitPlace& place) {
  Console& con = app.console;
  ClearPromptRow(con);
  Say(con, 25, 2,
      {{15, "Leftmost needle ("},
       {14, "L"},
       {15, "12 or "},
       {14, "R"},
       {15, "5, "},
       {14, "Enter"},
       {15, " centres): "}});
  con.SetTextColour(10);
  const std::string typed = InputLine(app, 4, "F");
  con.SetTextColour(15);
  if (app.state.prompt.inputEndKey == kEsc) return;
  if (typed.empty()) {
    place.firstNeedle = 0;
    return;
  }
  const std::optional<int> needle = ParseNeedle(typed);
  if (!needle) {
    SayFailure(app, "Needles are L1 to L100 and R1 to R100");
  } else if (!FitsOnBed(*needle, range.Width())) {
    SayFailure(app, "The knitting does not fit on the bed from " + typed);
  } else {
    place.firstNeedle = *needle;
  }
}

// What a key does to the place; false when the key leaves the view.
bool TakeKey(App& app, const std::string& key, const KnitRange& range, KnitPlace& place) {
  const int c = key.size() == 1 ? static_cast<unsigned char>(key[0]) : 0;
  int count = place.count;
  const int repeat = place.repeat;
  if (c == kEsc) return false;
  if (c == ' ' || c == kEnter) {
    // The last row goes on to the first of the next repeat.
    if (count == range.Rows() && place.repeat < kMostRepeats) {
      count = 0;
      ++place.repeat;
    }
    ++count;
  } else if (c == kBackspace) {
    if (count == 1 && place.repeat > 1) {
      count = range.Rows() + 1;
      --place.repeat;
    }
    --count;
  } else if (key == kPgUpKey) {
    count += kPageStep;
  } else if (key == kPgDnKey) {
    count -= kPageStep;
  } else if (key == kHomeKey) {
    count = 1;
  } else if (c == 'C') {
    place.firstFromRight = !place.firstFromRight;
  } else if (c == 'N') {
    AskFirstNeedle(app, range, place);
  } else if (c == 'F') {
    place.knitSide = !place.knitSide;
  }
  count = std::clamp(count, 1, range.Rows());
  // Past either end of the knitting the row stays and the bell says so.
  if (count == place.count && repeat == place.repeat &&
      (c == ' ' || c == kEnter || c == kBackspace || key == kPgUpKey || key == kPgDnKey))
    app.console.Beep();
  place.count = count;
  return true;
}

}  // namespace

void KnittingCommand(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  const KnitRange range = KnittedRange(s.design);
  KnitPlace place = RecallKnitPlace(app, range);
  // The view covers the whole page it draws on and gives it back exactly.
  ImageBuffer page;
  con.GetImage(0, 0, kScreenWidth - 1, kScreenHeight - 1, page);
  const int cursorRow = con.TextRow();
  const int cursorColumn = con.TextColumn();
  int buttonsHeld = 0;
  // The whole screen is the mouse's here.
  const bool mouse = MouseInUse(s);
  if (mouse) {
    int x = 0;
    int y = 0;
    buttonsHeld = MouseRead(app, x, y);
    MouseSetRange(app, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
    MouseSetArea(app, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
  }
  for (bool open = true; open;) {
    DrawKnittingView(app, range, place);
    SetTitlePart(app, kKnittingTitlePart, KnittingTitle(range, place));
    RememberKnitPlace(app, place);
    std::string key;
    while ((key = ViewKey(app, buttonsHeld)).empty()) IdleBetweenPolls(app);
    open = TakeKey(app, key, range, place);
  }
  con.PutImage(0, 0, page, PutMode::Pset);
  con.MoveTextCursor(cursorRow, cursorColumn);
  con.SetTextColour(15);
  SetTitlePart(app, kKnittingTitlePart, "");
  if (mouse) {
    SetFrameMouseRange(app);
    PutPointerOnNeedle(app);
  }
}

}  // namespace vortan
