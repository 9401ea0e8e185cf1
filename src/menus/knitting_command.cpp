#include "menus/knitting_command.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "frame/knitting_model.hpp"
#include "frame/knitting_view.hpp"
#include "frame/whole_page_view.hpp"
#include "prompts/line_input.hpp"

namespace vortan {

namespace {

// The knitting view's part of the window title.
constexpr std::string_view kKnittingTitlePart = "knitting";

constexpr int kPageStep = 10;

// The next key, or a button just pressed as the next or the previous row:
// a button held down counts once.
std::string ViewKey(App& app, bool mouse, int& buttonsHeld) {
  // The view may be open for hours: a closed window leaves it and asks to quit.
  if (app.console.Host().TakeCloseRequest()) {
    PushKey(app, "Q");
    app.state.prompt.closeAsked = true;
    return kEscKey;
  }
  std::string key = UpperKey(NextKey(app));
  if (!key.empty() || !mouse || app.state.autos.autoPlaying) return key;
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
  const KnitRange range = KnittedRange(app.state.design);
  KnitPlace place = RecallKnitPlace(app, range);
  WholePageView view(app, kKnittingTitlePart);
  // The whole screen is the mouse's here.
  int buttonsHeld = 0;
  const bool mouse = view.TakeMouse(buttonsHeld);
  for (bool open = true; open;) {
    DrawKnittingView(app, range, place);
    view.SetTitle(KnittingTitle(range, place));
    RememberKnitPlace(app, place);
    std::string key;
    while ((key = ViewKey(app, mouse, buttonsHeld)).empty()) IdleBetweenPolls(app);
    open = TakeKey(app, key, range, place);
  }
  view.Close();
}

}  // namespace vortan
