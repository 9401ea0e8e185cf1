#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "display/console.hpp"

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
  void AddKeys(const std::vector<std::string>& keys);
  void AddKey(const std::string& key) { keys_.push_back(key); }
  // Keys after a pause arrive only once the program has seen no key waiting:
  // typed after a drain of the keyboard, as a person would.
  void AddPause() { keys_.push_back(kPause); }
  // Each poll of the mouse takes the next reading; the last one stays.
  void QueueMouse(const MouseReading& reading) { mouseQueue_.push_back(reading); }
  // Called whenever the program waits for input: a test looks at the screen
  // as it stands while a command waits.
  void OnIdle(std::function<void()> hook) { onIdle_ = std::move(hook); }
  void SetMouseAvailable(bool available) { mouseAvailable_ = available; }
  void SetDisplayAvailable(bool available) { displayAvailable_ = available; }
  void SetEchoTerminal(bool echo) { echoTerminal_ = echo; }
  void SetPaced(bool paced) { paced_ = paced; }
  // Text mode shows on the emulated screen, as in a window, instead of the terminal.
  void SetTextScreen(bool onScreen) { textScreen_ = onScreen; }

  int Beeps() const { return beeps_; }
  int Presents() const { return presents_; }
  std::size_t KeysLeft() const { return keys_.size(); }
  const MouseReading& Mouse() const { return mouse_; }
  const std::string& Title() const { return title_; }
  // Text mode output, code page 437 bytes, lines ended by '\n'.
  const std::string& Terminal() const { return terminal_; }

  // The wall clock of a headless run: the start plus the virtual time, so
  // clock waits of the program pass at once.
  std::chrono::system_clock::time_point WallNow() const;

  void SetTitle(std::string_view title) override { title_ = title; }
  bool OpenGraphics() override { return displayAvailable_; }
  void CloseGraphics() override {}
  std::string PollKey() override;
  bool KeyWaiting() override;
  bool Present(const Console& console) override;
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
  bool OpenTextScreen() override { return textScreen_ && displayAvailable_; }
  void TerminalText(std::string_view text, int colour) override;
  void TerminalNewLine() override;

 private:
  void Clamp();
  // Paced: lets the next key of the script arrive when none is pending.
  bool Arrive();
  // The program waits: a test looks at the screen; the run ends when no input is left.
  void Idle();
  static inline const std::string kPause = std::string("\xff\xfe\xfd", 3);

  std::deque<std::string> keys_;
  std::deque<MouseReading> mouseQueue_;
  MouseReading mouse_;
  int xMin_ = 0, yMin_ = 0, xMax_ = kScreenWidth - 1, yMax_ = kScreenHeight - 1;
  bool mouseAvailable_ = false;
  bool displayAvailable_ = true;
  bool echoTerminal_ = false;
  bool textScreen_ = false;
  bool paced_ = false;
  bool arrived_ = false;  // paced: the front key has arrived
  double now_ = 0;
  std::chrono::system_clock::time_point start_ = std::chrono::system_clock::now();
  int beeps_ = 0;
  int presents_ = 0;
  std::string terminal_;
  std::string title_ = "VORTAN";
  std::function<void()> onIdle_;
};

}  // namespace vortan
