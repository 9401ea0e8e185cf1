#include "menus/colour_menu.hpp"

#include <algorithm>
#include <string>

#include "core/key_reader.hpp"
#include "core/keys.hpp"
#include "core/mouse_driver.hpp"
#include "core/say.hpp"
#include "frame/mouse.hpp"
#include "frame/status_line.hpp"

namespace vortan {

namespace {

constexpr int kFirstArrow = 16;
constexpr int kEscItem = 20;
constexpr int kItemWidth = 24;
// The keys the four arrow items hand to the needle: left, up, down, right.
constexpr char kArrowKeys[] = {17, 30, 31, 16};
constexpr char kArrowGlyphs[] = {27, 24, 25, 26};

enum class Becomes { Current, Fore, Back };

bool MouseInUse(const MouseState& m) {
  return m.mousePresent && !m.mouseOff;
}

// The columns of the "<" and ">" around an item.
std::pair<int, int> MarkColumns(int item) {
  if (item < kFirstArrow) return {4 * item + 3, 4 * item + 5};
  if (item < kEscItem) return {2 * (item - kFirstArrow) + 65, 2 * (item - kFirstArrow) + 67};
  return {73, 77};
}

void DrawMark(Console& con, int item, std::string_view left, std::string_view right) {
  const auto [l, r] = MarkColumns(item);
  Say(con, 25, l, {{15, left}});
  Say(con, 25, r, {{15, right}});
}

void DrawMenuLine(Console& con) {
  ClearPromptRow(con);
  Say(con, 25, 2, {{14, "A"}});
  con.DrawBox(24, 192, 31, 199, 15);
  for (int i = 1; i < 16; ++i) {
    const std::string letter(1, static_cast<char>(65 + i));
    Say(con, 25, 4 * i + 2, {{14, letter}});
    Say(con, 25, 4 * i + 4, {{i, "\xdb"}});
  }
  for (int a = 0; a < 4; ++a) Say(con, 25, 66 + 2 * a, {{11, std::string_view(&kArrowGlyphs[a], 1)}});
  Say(con, 25, 74, {{14, "Esc"}});
}

void WaitForNoButton(App& app) {
  int x = 0;
  int y = 0;
  while (MouseRead(app, x, y) != 0) app.console.IdleUntilInput();
}

void PointAtItem(App& app, int item) {
  MouseSetPosition(app, kItemWidth * item + 12, 186);
}

// Puts the pointer back on the needle where the current view shows it.
void PointerBackOnNeedle(App& app) {
  SetFrameMouseRange(app);
  WaitForNoButton(app);
  ShortPause(app);
  PutPointerOnNeedle(app);
}

// The selection and its mark on row 25, with the pointer following it.
class Chooser {
 public:
  Chooser(App& app, int item) : app_(app), item_(item) { DrawMark(app_.console, item_, "<", ">"); }
  int item() const { return item_; }
  void MoveTo(int item, bool pointerFollows) {
    DrawMark(app_.console, item_, " ", " ");
    item_ = item;
    DrawMark(app_.console, item_, "<", ">");
    if (pointerFollows && MouseInUse(app_.state.mouse)) PointAtItem(app_, item_);
  }

 private:
  App& app_;
  int item_;
};

// The next key of the menu: typed, played, or a mouse button; "" for none.
std::string MenuKey(App& app, Chooser& chooser) {
  std::string key = UpperKey(NextKey(app));
  if (!key.empty() || !MouseInUse(app.state.mouse)) return key;
  int x = 0;
  int y = 0;
  const int buttons = MouseRead(app, x, y);
  if (buttons == 2) return "+";
  if (buttons == 1) return "5";
  const int pointed = std::min(x / kItemWidth, kEscItem);
  if (pointed != chooser.item()) chooser.MoveTo(pointed, false);
  return "";
}

}  // namespace

void ShortPause(App& app) {
  const float start = app.machine.Clock();
  for (;;) {
    const float now = app.machine.Clock();
    if (now > start + 0.45F || now < start) return;
    // The choice shows during the pause, not after it.
    app.console.PresentIfChanged();
    app.console.Host().Delay(static_cast<double>(start + 0.45F - now) + 0.01);
  }
}

void ColourMenu(App& app) {
  ProgramState& s = app.state;
  Console& con = app.console;
  ShowMenuWordBusy(con, 10, "Colour");
  DrawMenuLine(con);
  con.SetTextColour(15);
  const int initial = s.design.handUsesBack ? s.design.backColour : s.design.foreColour;
  Chooser chooser(app, initial);
  if (MouseInUse(s.mouse)) {
    WaitForNoButton(app);
    ShortPause(app);
    MouseSetRange(app, 0, 186, 639, 199);
    MouseSetArea(app, 0, 186, 639, 199);
    PointAtItem(app, initial);
  }
  int chosen = -1;
  Becomes becomes = Becomes::Current;
  for (bool done = false; !done;) {
    const std::string key = MenuKey(app, chooser);
    if (key.empty()) {
      IdleBetweenPolls(app);
      continue;
    }
    const int item = chooser.item();
    const int c = key.size() == 1 ? static_cast<unsigned char>(key[0]) : 0;
    const bool onColour = item < kFirstArrow;
    if (c == kTab) {
      chooser.MoveTo(onColour ? kFirstArrow : item < kEscItem ? kEscItem : initial, true);
    } else if (key == "4" || key == kLeftKey) {
      if (item > 0) chooser.MoveTo(item - 1, true);
    } else if (key == "6" || key == kRightKey) {
      if (item < kEscItem) chooser.MoveTo(item + 1, true);
    } else if (c == kEnter || key == "5" || key == "+") {
      if (onColour) {
        chosen = item;
        becomes = c == kEnter ? Becomes::Current : key == "5" ? Becomes::Fore : Becomes::Back;
      } else if (item < kEscItem) {
        PushKey(app, std::string(1, kArrowKeys[item - kFirstArrow]));
      }
      done = true;
    } else if (c >= 'A' && c <= 'P') {
      chosen = c - 'A';
      done = true;
    } else if (c == kEsc) {
      done = true;
    }
  }
  if (chosen >= 0) {
    if (becomes == Becomes::Fore || (becomes == Becomes::Current && !s.design.handUsesBack)) {
      s.design.foreColour = chosen;
    } else {
      s.design.backColour = chosen;
    }
  }
  RestoreStatusLines(app);
  RestoreMenuWord(con, 10, "Colour");
  con.SetTextColour(15);
  if (MouseInUse(s.mouse)) PointerBackOnNeedle(app);
}

}  // namespace vortan
