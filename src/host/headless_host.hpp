#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/console.hpp"
#include "host/pointer_area.hpp"
#include "host/title_bar.hpp"

namespace vortan {

// The console's host without a window: a key script, a scripted mouse,
// virtual time and counted beeps. When the program waits for a key that the
// script no longer has, IdleUntilInput throws InputExhausted.
// Typed ahead (the default here), every key of the script waits in the
// keyboard at once. Paced, the keys come as a person types them: the next
// one arrives only when the program waits for input with no key pending, so
// nothing that empties the keyboard can lose the rest of a script.
class HeadlessHost : public HostIo {
 public:
  // Polls in a row with no key that count as a wait for one: twenty times
  // what the longest auto of the tests makes between two waits, and a
  // twentieth of a second of an endless one.
  static constexpr int kPollsAsAWait = 1000000;
  void AddKeys(const std::vector<std::string>& keys);
  void AddKey(const std::string& key) { keys_.push_back(key); }
  // Keys after a pause arrive only once the program has seen no key waiting:
  // typed after a drain of the keyboard, as a person would.
  void AddPause() { keys_.push_back(kPause); }
  // The user closes the window when the script reaches this point.
  void AddCloseRequest() { keys_.push_back(kClose); }
  // Each poll of the mouse takes the next reading; the last one stays.
  void QueueMouse(const MouseReading& reading) { mouseQueue_.push_back(reading); }
  // Called whenever the program waits for input: a test looks at the screen
  // as it stands while a command waits.
  void OnIdle(std::function<void()> hook) { onIdle_ = std::move(hook); }
  void SetMouseAvailable(bool available) { mouseAvailable_ = available; }
  void SetDisplayAvailable(bool available) { displayAvailable_ = available; }
  void SetEchoTerminal(bool echo) { echoTerminal_ = echo; }
  void SetPaced(bool paced) { paced_ = paced; }
  // Start-up as a window would see it: every frame drawn.
  void SetFramesSeen(bool seen) { framesSeen_ = seen; }
  // Text mode shows on the emulated screen, as in a window, instead of the terminal.
  void SetTextScreen(bool onScreen) { textScreen_ = onScreen; }

  int Beeps() const { return beeps_; }
  int Presents() const { return presents_; }
  std::size_t KeysLeft() const { return keys_.size(); }
  const MouseReading& Mouse() const { return mouse_; }
  // Text mode output, code page 437 bytes, lines ended by '\n'.
  const std::string& Terminal() const { return terminal_; }
  // The window title a window would show now.
  const std::string& Title() const { return title_.Shown(now_); }

  // The wall clock of a headless run: the start plus the virtual time, so
  // clock waits of the program pass at once.
  std::chrono::system_clock::time_point WallNow() const;

  bool OpenGraphics() override { return displayAvailable_; }
  void CloseGraphics() override {}
  std::string PollKey() override;
  bool KeyWaiting() override;
  bool Present(const Console& console) override;
  bool FramesSeen() override { return framesSeen_; }
  void IdleUntilInput() override;
  void WaitSeconds(double seconds) override;
  void IdleAtMost(double seconds) override;
  void Delay(double seconds) override { now_ += seconds; }
  double Now() override { return now_; }
  void Beep() override { ++beeps_; }
  bool MouseAvailable() override { return mouseAvailable_; }
  MouseReading MouseRead() override;
  void MouseSetRange(int xMin, int yMin, int xMax, int yMax) override;
  void MouseSetPosition(int x, int y) override;
  void MouseSetArea(int xMin, int yMin, int xMax, int yMax) override {
    pointer_.SetArea(xMin, yMin, xMax, yMax);
  }
  bool TakeClickOutside(int& x, int& y) override;
  bool OpenTextScreen() override { return textScreen_ && displayAvailable_; }
  void TerminalText(std::string_view text, int colour) override;
  void TerminalNewLine() override;
  bool TakeCloseRequest() override { return std::exchange(closeRequested_, false); }
  void SetWindowTitle(const std::string& title) override { title_.SetTitle(title); }
  void ShowTitleNotice(const std::string& notice, double seconds) override {
    title_.ShowNotice(notice, now_ + seconds);
  }

 private:
  // Paced: lets the next key of the script arrive when none is pending.
  bool Arrive();
  // The program waits: a test looks at the screen; the run ends when no input is left.
  void Idle();
  bool Pending() const;
  // Counts a poll that finds no key; enough of them in a row count as a wait.
  void CountEmptyPoll();
  static inline const std::string kPause = std::string("\xff\xfe\xfd", 3);
  static inline const std::string kClose = std::string("\xff\xfe\xfc", 3);

  TitleBar title_;
  std::deque<std::string> keys_;
  std::deque<MouseReading> mouseQueue_;
  MouseReading mouse_;
  PointerArea pointer_;
  int queuedButtons_ = 0;  // of the last reading taken, to tell a press
  bool mouseAvailable_ = false;
  bool displayAvailable_ = true;
  bool echoTerminal_ = false;
  bool textScreen_ = false;
  bool paced_ = false;
  bool framesSeen_ = false;
  bool arrived_ = false;  // paced: the front key has arrived
  int idlesSinceMouseRead_ = 0;
  int emptyPolls_ = 0;  // polls in a row that found no key, since the last wait
  bool mouseReadInPolls_ = false;
  bool closeRequested_ = false;
  double now_ = 0;
  std::chrono::system_clock::time_point start_ = std::chrono::system_clock::now();
  int beeps_ = 0;
  int presents_ = 0;
  std::string terminal_;
  std::function<void()> onIdle_;
};

}  // namespace vortan
