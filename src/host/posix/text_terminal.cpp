// The text screen on Linux: the terminal or the pipe the program was started
// with.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/process_env.hpp"
#include "host/terminal_io.hpp"

namespace vortan {

namespace {

// The terminal's own settings, kept for the whole process so that an exit by
// any path can give them back.
termios gSaved;
volatile std::sig_atomic_t gKeyMode = 0;

extern "C" void RestoreAndReraise(int signal) {
  RestoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

bool TerminalTakesEscapes() {
  return OutputIsTerminal();
}

void RestoreTerminal() {
  if (gKeyMode != 0) {
    tcsetattr(STDIN_FILENO, TCSANOW, &gSaved);
    gKeyMode = 0;
  }
}

void EnterTerminalKeyMode() {
  if (gKeyMode != 0 || isatty(STDIN_FILENO) != 1 || tcgetattr(STDIN_FILENO, &gSaved) != 0) return;
  termios keys = gSaved;
  keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keys.c_cc[VMIN] = 0;
  keys.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &keys) != 0) return;
  static const bool registered = [] {
    std::atexit(RestoreTerminal);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, RestoreAndReraise);
    return true;
  }();
  (void)registered;
  gKeyMode = 1;
}

TerminalInput ReadTerminalInput(std::string& bytes) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&in, 1, 0);
  // Nobody types on a pipe or a file: what they hold is read, and once they
  // have nothing ready the input counts as ended, as a launcher's does.
  const bool ended = ready == 0 && isatty(STDIN_FILENO) != 1;
  if (ready == 0 || (ready < 0 && errno == EINTR))
    return ended ? TerminalInput::kEnded : TerminalInput::kNone;
  if (ready < 0 || (in.revents & (POLLERR | POLLNVAL)) != 0) return TerminalInput::kEnded;
  char buffer[64];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return TerminalInput::kNone;
  if (n <= 0) return TerminalInput::kEnded;
  bytes.append(buffer, static_cast<std::size_t>(n));
  return TerminalInput::kBytes;
}

void WaitForTerminalInput(double seconds) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (poll(&in, 1, static_cast<int>(seconds * 1000 + 0.5)) < 0 && errno != EINTR) {
    usleep(static_cast<useconds_t>(seconds * 1e6));
  }
}

}  // namespace vortan
