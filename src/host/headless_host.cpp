#include "host/headless_host.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace vortan {

void HeadlessHost::AddKeys(const std::vector<std::string>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

std::chrono::system_clock::time_point HeadlessHost::WallNow() const {
  return start_ +
         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(now_));
}

bool HeadlessHost::Arrive() {
  if (!paced_ || arrived_) return false;
  // Pauses order typed-ahead keys; keys at a person's pace need none.
  while (!keys_.empty() && keys_.front() == kPause) keys_.pop_front();
  arrived_ = !keys_.empty();
  return arrived_;
}

bool HeadlessHost::Pending() const {
  if (paced_) return arrived_;
  return !keys_.empty() && keys_.front() != kPause;
}

void HeadlessHost::CountEmptyPoll() {
  if (Pending()) return;
  if (++emptyPolls_ < kPollsAsAWait) return;
  // A program that only polls (a playing auto, a printout, a repetition)
  // gets the next key, or the run ends, as if it had waited.
  emptyPolls_ = 0;
  Arrive();
  const bool mouseLeft = !mouseQueue_.empty() && mouseReadInPolls_;
  mouseReadInPolls_ = false;
  // A close is an event worth waking up for, though the script may be done.
  if (keys_.empty() && !mouseLeft && !closeRequested_) throw InputExhausted{};
}

bool HeadlessHost::KeyWaiting() {
  CountEmptyPoll();
  return Pending();
}

std::string HeadlessHost::PollKey() {
  CountEmptyPoll();
  if (paced_ && !std::exchange(arrived_, false)) return "";
  if (keys_.empty()) return "";
  if (keys_.front() == kPause) {
    keys_.pop_front();
    return "";
  }
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  emptyPolls_ = 0;
  if (k == kClose) {
    closeRequested_ = true;
    return "";
  }
  return k;
}

bool HeadlessHost::Present(const Console& /*console*/) {
  ++presents_;
  return true;
}

void HeadlessHost::Idle() {
  emptyPolls_ = 0;
  if (onIdle_) onIdle_();
  Arrive();
  // Mouse readings left over are input only while the program reads the mouse.
  const bool mouseLeft = !mouseQueue_.empty() && idlesSinceMouseRead_++ < 2;
  // A close is an event worth waking up for, though the script may be done.
  if (keys_.empty() && !mouseLeft && !closeRequested_) throw InputExhausted{};
}

void HeadlessHost::IdleUntilInput() {
  Idle();
  // Waiting costs no real time; a little virtual time passes.
  now_ += 0.01;
}

void HeadlessHost::IdleAtMost(double seconds) {
  Idle();
  WaitSeconds(seconds);
}

void HeadlessHost::WaitSeconds(double seconds) {
  // Paced, a key that is there or arrives ends the wait at once; otherwise the whole time passes.
  Arrive();
  if (!(paced_ && arrived_)) now_ += seconds;
}

MouseReading HeadlessHost::MouseRead() {
  idlesSinceMouseRead_ = 0;
  mouseReadInPolls_ = true;
  if (!mouseQueue_.empty()) {
    const MouseReading raw = mouseQueue_.front();
    mouseQueue_.pop_front();
    if (raw.buttons != 0 && queuedButtons_ == 0) pointer_.Press({raw.x, raw.y});
    queuedButtons_ = raw.buttons;
    mouse_ = pointer_.Read({raw.x, raw.y}, raw.buttons);
  }
  return mouse_;
}

void HeadlessHost::MouseSetRange(int xMin, int yMin, int xMax, int yMax) {
  pointer_.SetRange(xMin, yMin, xMax, yMax);
  const Point at = pointer_.Place({mouse_.x, mouse_.y});
  mouse_.x = at.x;
  mouse_.y = at.y;
}

void HeadlessHost::MouseSetPosition(int x, int y) {
  const Point at = pointer_.Place({x, y});
  mouse_.x = at.x;
  mouse_.y = at.y;
}

bool HeadlessHost::TakeClickOutside(int& x, int& y) {
  const std::optional<Point> click = pointer_.TakeClick();
  if (!click) return false;
  x = click->x;
  y = click->y;
  return true;
}

void HeadlessHost::TerminalText(std::string_view text, int /*colour*/) {
  terminal_.append(text);
  if (echoTerminal_) std::fwrite(text.data(), 1, text.size(), stdout);
}

void HeadlessHost::TerminalNewLine() {
  terminal_.push_back('\n');
  if (echoTerminal_) std::fputc('\n', stdout);
}

}  // namespace vortan
