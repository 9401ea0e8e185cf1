#pragma once

#include <functional>
#include <thread>

namespace vortan {

// SIGTERM, SIGHUP and SIGINT (a logout, the closed terminal, Ctrl+C) made
// into an event of the program's own: the handler only writes the signal's
// number into a pipe, and a thread of this object's own reads it and calls
// the notice, which wakes the event loop. A second signal ends the process
// at once, as the signal would have. While it lives, the signals are caught;
// the thread waits for Watch, so that none runs while the window starts (a
// second thread makes the C library lock its streams, and Xlib reads its
// locale files a character at a time). A signal before it is noticed then.
class EndSignals {
 public:
  explicit EndSignals(std::function<void()> notice);
  // From here a signal calls the notice. Again: nothing.
  void Watch();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // The signal that arrived; 0 while none has.
  static int Arrived();
  // Ends the process as the signal ends it, with its usual status.
  [[noreturn]] static void EndAs(int signal);

 private:
  std::function<void()> notice_;
  std::thread watcher_;
};

}  // namespace vortan
