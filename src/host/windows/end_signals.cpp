// Windows' ends of a program: a closed console window, Ctrl+C or Ctrl+Break,
// a log-off and a shutdown, as console control events. Windows calls the
// handler on a thread of its own and ends the process when the handler
// returns, so the handler waits for the program to keep its work and end.
#include "host/end_signals.hpp"

#include <windows.h>

#include <atomic>
#include <cstdlib>

namespace vortan {

namespace {

// The event's number plus one: Ctrl+C is event 0.
std::atomic<int> gArrived{0};
std::function<void()>* gNotice = nullptr;

BOOL WINAPI OnControl(DWORD event) {
  int none = 0;
  if (!gArrived.compare_exchange_strong(none, static_cast<int>(event) + 1)) {
    // A second end while the first is kept: at once.
    ExitProcess(128 + static_cast<UINT>(event));
  }
  if (gNotice != nullptr) (*gNotice)();
  // The program ends itself once its work is kept (EndAs); Windows gives
  // it some seconds before it ends the process anyway.
  Sleep(INFINITE);
  return TRUE;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> notice) : notice_(std::move(notice)) {
  gNotice = &notice_;
  SetConsoleCtrlHandler(OnControl, TRUE);
}

// Windows calls the handler on a thread of its own.
void EndSignals::Watch() {}

EndSignals::~EndSignals() {
  SetConsoleCtrlHandler(OnControl, FALSE);
  gNotice = nullptr;
}

int EndSignals::Arrived() {
  return gArrived.load();
}

void EndSignals::EndAs(int signal) {
  // Windows' status for a program ended by Ctrl+C, else as a signal would leave it.
  ExitProcess(signal == CTRL_C_EVENT + 1 ? STATUS_CONTROL_C_EXIT : 128 + static_cast<UINT>(signal));
}

}  // namespace vortan
