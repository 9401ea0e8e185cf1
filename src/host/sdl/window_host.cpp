#include "host/sdl/window_host.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "host/end_signals.hpp"
#include "host/host_settings.hpp"
#include "host/pointer_area.hpp"
#include "host/sdl/beep.hpp"
#include "host/sdl/event_wait.hpp"
#include "host/sdl/keymap.hpp"
#include "host/sdl/lost_display.hpp"
#include "host/sdl/window.hpp"
#include "host/text_terminal.hpp"
#include "host/title_bar.hpp"

namespace vortan {
namespace {

// About one frame of a 60 Hz display.
constexpr double kPresentInterval = 0.016;
// How long a wait in text mode looks at the terminal before it looks again.
constexpr double kTerminalIdleSeconds = 0.25;
// Keys typed while the program is busy; more are dropped, as a full type-ahead buffer did.
constexpr std::size_t kKeyQueueLimit = 32;

class SdlHost final : public HostIo {
 public:
  SdlHost() : epoch_(SDL_GetPerformanceCounter()) {
    // Ctrl+C, a logout and kill are not a window close: they keep the work and end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    signals_ = std::make_unique<EndSignals>([] {
      // Wakes a wait for events; without the window the waits look by themselves.
      if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
      }
    });
  }

  ~SdlHost() override {
    beeper_.Close();
    window_.Close();
    SDL_Quit();
  }

  bool OpenGraphics() override {
    if (window_.IsOpen()) return true;
    if (!window_.Open()) return false;
    OnLostDisplay(window_.Handle(), [this] {
      if (keepWork_) keepWork_();
    });
    appliedTitle_.clear();
    ApplyTitle();
    terminal_.Restore();
    lastPresent_ = -kPresentInterval;
    return true;
  }

  // Text mode goes on showing in the window, as on the monitor of the time.
  void CloseGraphics() override {}
  bool OpenTextScreen() override { return OpenGraphics(); }

  std::string PollKey() override {
    EndOnSignal();
    if (!window_.IsOpen()) return terminal_.PollKey();
    Pump();
    if (keys_.empty()) return "";
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  bool KeyWaiting() override {
    EndOnSignal();
    if (!window_.IsOpen()) return terminal_.KeyWaiting();
    Pump();
    return !keys_.empty();
  }

  bool Present(const Console& console) override {
    if (!window_.IsOpen()) return true;
    const double now = Now();
    // The frame after a key shows at once; others at most once an interval.
    if (now - lastPresent_ < kPresentInterval && !keySincePresent_) {
      // Held back: the next wait ends when it may be shown.
      dueAt_ = lastPresent_ + kPresentInterval;
      return false;
    }
    lastPresent_ = now;
    dueAt_ = kNothingDue;
    keySincePresent_ = false;
    window_.Show(console);
    // The first frame is up: from here a signal may wake a wait for events.
    signals_->Watch();
    return true;
  }

  void IdleUntilInput() override {
    if (!window_.IsOpen()) return terminal_.WaitForInput(kTerminalIdleSeconds);
    Pump();
    if (!keys_.empty()) return;
    // Nothing to wake for but input, unless a frame or the title waits for its time.
    const double wake = std::min(dueAt_, title_.NextChange(Now()));
    if (wake >= kNothingDue) {
      WaitForEvent(-1);
    } else if (const double left = wake - Now(); left > 0) {
      WaitForEvent(Milliseconds(left));
    }
  }

  // As IdleUntilInput, but waking after the time at the latest.
  void IdleAtMost(double seconds) override {
    if (!window_.IsOpen()) return terminal_.WaitForInput(std::min(seconds, kTerminalIdleSeconds));
    Pump();
    if (!keys_.empty()) return;
    WaitForEvent(Milliseconds(std::min(seconds, dueAt_ - Now())));
  }

  void WaitSeconds(double seconds) override {
    if (!window_.IsOpen()) return terminal_.WaitForInput(seconds);
    WaitUntil(Now() + seconds, true);
  }

  void Delay(double seconds) override {
    if (!window_.IsOpen()) {
      SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000)));
      return;
    }
    WaitUntil(Now() + seconds, false);
  }

  double Now() override {
    return static_cast<double>(SDL_GetPerformanceCounter() - epoch_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

  void Beep() override {
    if (window_.IsOpen()) {
      beeper_.Beep();
    } else {
      terminal_.Bell();
    }
  }

  // The mouse is looked for before the window opens: it is there whenever a window can be.
  bool MouseAvailable() override { return HostSettingsFromProcess().mouse && window_.CanOpen(); }

  MouseReading MouseRead() override {
    Pump();
    MouseReading r = Reading();
    // A button held still reads the same at every poll of the loop. With a
    // key attached it repeats the key about once a frame; otherwise nothing
    // changes until an event comes or a frame is due, so the poll waits for
    // that, after one poll that shows what the last event changed.
    const bool held = window_.IsOpen() && r.buttons != 0 && SameAs(r, lastReading_) && keys_.empty();
    const bool repeats = (r.buttons == 1 || r.buttons == 2) && (r.buttons & keysAttached_) != 0;
    if (held && repeats) {
      WaitForEvent(Milliseconds(std::min(kPresentInterval, dueAt_ - Now())));
      r = Reading();
    } else if (held && !std::exchange(eventSincePoll_, false)) {
      WaitForEvent(dueAt_ == kNothingDue ? -1 : Milliseconds(dueAt_ - Now()));
      r = Reading();
    }
    lastReading_ = r;
    return r;
  }

  void MouseKeysAttached(int buttons) override { keysAttached_ = buttons; }

  void MouseSetRange(int xMin, int yMin, int xMax, int yMax) override {
    area_.SetRange(xMin, yMin, xMax, yMax);
  }

  void MouseSetArea(int xMin, int yMin, int xMax, int yMax) override {
    area_.SetArea(xMin, yMin, xMax, yMax);
  }

  bool TakeClickOutside(int& x, int& y) override {
    Pump();
    const std::optional<Point> click = area_.TakeClick();
    if (!click) return false;
    x = click->x;
    y = click->y;
    return true;
  }

  void MouseSetPosition(int x, int y) override {
    pointer_ = area_.Place({x, y});
    // The pointer is only moved while it is over the window, never pulled off another program.
    if (window_.IsOpen() && SDL_GetMouseFocus() == window_.Handle()) {
      const Point at = WindowFromScreen(window_.Area(), pointer_);
      SDL_WarpMouseInWindow(window_.Handle(), at.x, at.y);
    }
  }

  void TerminalText(std::string_view text, int colour) override { terminal_.Write(text, colour); }
  void TerminalNewLine() override { terminal_.NewLine(); }
  void TerminalClear() override { terminal_.Clear(); }
  bool TerminalMoveCursor(int row, int col) override { return terminal_.MoveCursor(row, col); }

  bool TakeCloseRequest() override { return std::exchange(closeRequested_, false); }

  void SetWindowTitle(const std::string& title) override {
    title_.SetTitle(title);
    ApplyTitle();
  }

  void ShowTitleNotice(const std::string& notice, double seconds) override {
    title_.ShowNotice(notice, Now() + seconds);
    ApplyTitle();
  }

  void OnSuddenEnd(std::function<void()> keepWork) override { keepWork_ = std::move(keepWork); }

 private:
  // A signal that asked the program to end: the work is kept, then the
  // program ends as the signal ends it. A second signal meanwhile ends it at once.
  void EndOnSignal() {
    const int signal = EndSignals::Arrived();
    if (signal == 0) return;
    if (keepWork_) keepWork_();
    EndSignals::EndAs(signal);
  }

  // Asks the display for new events at most once a millisecond: the loop
  // polls keys and the pointer many times per pass while it idles.
  void Pump() {
    EndOnSignal();
    if (!window_.IsOpen()) return;
    const Uint64 now = SDL_GetTicks64();
    if (now != lastPump_) {
      SDL_PumpEvents();
      lastPump_ = now;
    }
    HandleQueued();
    ApplyTitle();
  }

  // The title bar is told only of a change: each title is a round trip to the display.
  void ApplyTitle() {
    if (!window_.IsOpen()) return;
    const std::string& shown = title_.Shown(Now());
    if (shown == appliedTitle_) return;
    appliedTitle_ = shown;
    SDL_SetWindowTitle(window_.Handle(), shown.c_str());
  }

  void HandleQueued() {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
  }

  // Waits until the time, a held-back frame's due time or, when asked, a key.
  void WaitUntil(double end, bool untilKey) {
    for (;;) {
      Pump();
      const double left = std::min(end, dueAt_) - Now();
      if ((untilKey && !keys_.empty()) || left <= 0) return;
      // A notice that ends on the way is taken off in time.
      WaitForEvent(Milliseconds(std::min(left, title_.NextChange(Now()) - Now())));
    }
  }

  // A time already past waits not at all (a negative time-out would wait for ever).
  static int Milliseconds(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds * 1000))); }

  // Waits for the next event, at most the given milliseconds (-1: no limit).
  void WaitForEvent(int milliseconds) {
    SDL_Event event;
    if (WaitForWindowEvent(&event, milliseconds) != 0) Handle(event);
    lastPump_ = SDL_GetTicks64();
    HandleQueued();
    EndOnSignal();
  }

  void Handle(const SDL_Event& event) {
    eventSincePoll_ = true;
    switch (event.type) {
      case SDL_KEYDOWN:
        KeyPress(event.key.keysym);
        break;
      case SDL_TEXTINPUT:
        for (std::string& key : KeysFromTextInput(event.text.text)) Queue(std::move(key));
        break;
      case SDL_MOUSEMOTION:
        pointer_ = ScreenFromWindow(window_.Area(), {event.motion.x, event.motion.y});
        break;
      case SDL_MOUSEBUTTONDOWN:
        pointer_ = ScreenFromWindow(window_.Area(), {event.button.x, event.button.y});
        // A click shorter than a pass of the loop still counts once.
        if (area_.Inside(pointer_)) {
          pressed_ |= SDL_BUTTON(event.button.button);
        } else {
          area_.Press(pointer_);
        }
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window_.Uncovered();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.Redraw();
        break;
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      default:
        break;
    }
  }

  // SDL queues a press's text right behind the press. A press that gives a
  // key of its own (Ctrl+-, a keypad cursor key) takes its text with it, so
  // that one press never gives two keys.
  void KeyPress(const SDL_Keysym& keysym) {
    SDL_Event next;
    const bool typesText = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                           next.type == SDL_TEXTINPUT;
    std::string key = KeyFromSdlKeyDown(keysym.sym, keysym.mod, typesText);
    if (key.empty()) return;
    if (typesText) SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    Queue(std::move(key));
  }

  void Queue(std::string key) {
    if (key.empty() || keys_.size() >= kKeyQueueLimit) return;
    keys_.push_back(std::move(key));
    keySincePresent_ = true;
  }

  MouseReading Reading() {
    const Uint32 buttons =
        (window_.IsOpen() ? SDL_GetMouseState(nullptr, nullptr) : 0) | std::exchange(pressed_, 0);
    return area_.Read(
        pointer_, ((buttons & SDL_BUTTON_LMASK) != 0 ? 1 : 0) | ((buttons & SDL_BUTTON_RMASK) != 0 ? 2 : 0));
  }

  static bool SameAs(const MouseReading& a, const MouseReading& b) {
    return a.buttons == b.buttons && a.x == b.x && a.y == b.y;
  }

  std::function<void()> keepWork_;
  std::unique_ptr<EndSignals> signals_;
  SdlWindow window_;
  SdlBeeper beeper_;
  TextTerminal terminal_;
  std::deque<std::string> keys_;
  bool closeRequested_ = false;
  Uint64 epoch_;
  static constexpr double kNothingDue = 1e300;
  double lastPresent_ = 0;
  double dueAt_ = kNothingDue;
  bool keySincePresent_ = false;
  Uint64 lastPump_ = 0;
  Point pointer_;
  Uint32 pressed_ = 0;
  MouseReading lastReading_;
  TitleBar title_;
  std::string appliedTitle_;
  PointerArea area_;
  int keysAttached_ = 0;
  bool eventSincePoll_ = false;
};

}  // namespace

}  // namespace vortan

extern "C" __attribute__((visibility("default"))) vortan::HostIo* VortanMakeWindowHost() {
  return new vortan::SdlHost();
}
