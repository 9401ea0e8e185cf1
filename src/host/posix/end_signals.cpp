#include "host/end_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vortan {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
volatile sig_atomic_t gArrived = 0;
int gPipe[2] = {-1, -1};

// Only async-signal-safe calls.
void OnSignal(int number) {
  if (gArrived != 0) {
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  gArrived = number;
  const int saved = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t n = write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> notice) : notice_(std::move(notice)) {
  if (pipe2(gPipe, O_CLOEXEC) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) sigaction(s, &action, nullptr);
}

void EndSignals::Watch() {
  if (gPipe[0] < 0 || watcher_.joinable()) return;
  watcher_ = std::thread([this] {
    char byte = 0;
    ssize_t n = 0;
    do {
      n = read(gPipe[0], &byte, 1);
    } while (n < 0 && errno == EINTR);
    if (n == 1) notice_();
  });
}

EndSignals::~EndSignals() {
  for (int s : kSignals) signal(s, SIG_DFL);
  if (gPipe[1] >= 0) close(gPipe[1]);  // the watcher reads the end
  if (watcher_.joinable()) watcher_.join();
  if (gPipe[0] >= 0) close(gPipe[0]);
  gPipe[0] = gPipe[1] = -1;
}

int EndSignals::Arrived() {
  return gArrived;
}

void EndSignals::EndAs(int number) {
  signal(number, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, number);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(number);
  std::_Exit(128 + number);
}

}  // namespace vortan
