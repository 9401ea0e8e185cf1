#include "host/text_terminal.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "core/keys.hpp"
#include "host/utf8.hpp"

namespace vortan {
namespace {

// The terminal's own settings, kept for the whole process so that an exit by
// any path can give them back.
termios gSaved;
volatile std::sig_atomic_t gKeyMode = 0;

void RestoreTerminal() {
  if (gKeyMode != 0) {
    tcsetattr(STDIN_FILENO, TCSANOW, &gSaved);
    gKeyMode = 0;
  }
}

extern "C" void RestoreAndReraise(int signal) {
  RestoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

TextTerminal::TextTerminal() : colours_(isatty(STDOUT_FILENO) == 1) {}

TextTerminal::~TextTerminal() {
  Restore();
}

void TextTerminal::Clear() {
  if (!colours_) return NewLine();
  std::fputs("\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

bool TextTerminal::MoveCursor(int row, int col) {
  if (!colours_) return false;
  std::printf("\x1b[%d;%dH", row, col);
  std::fflush(stdout);
  return true;
}

void TextTerminal::Bell() {
  if (colours_) Write("\a", 7);
}

void TextTerminal::EnterKeyMode() {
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

void TextTerminal::Fill() {
  EnterKeyMode();
  if (ended_ || !decoder_.Empty()) return;
  pollfd in{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&in, 1, 0);
  // Nobody types on a pipe or a file: what they hold is read, and once they
  // have nothing ready the input counts as ended, as a launcher's does.
  if (ready == 0 && isatty(STDIN_FILENO) != 1) ended_ = true;
  if (ready == 0 || (ready < 0 && errno == EINTR)) return;
  if (ready < 0 || (in.revents & (POLLERR | POLLNVAL)) != 0) {
    ended_ = true;
    return;
  }
  char buffer[64];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) {
    ended_ = true;
    return;
  }
  decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
}

bool TextTerminal::KeyWaiting() {
  Fill();
  return endKeyDue_ || !decoder_.Empty();
}

std::string TextTerminal::PollKey() {
  Fill();
  if (!decoder_.Empty()) return decoder_.Take();
  if (!std::exchange(endKeyDue_, false)) return "";
  return "\r";
}

void TextTerminal::WaitForInput(double seconds) {
  Fill();
  if (ended_) {
    endKeyDue_ = true;
    return;
  }
  if (KeyWaiting() || seconds <= 0) return;
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (poll(&in, 1, static_cast<int>(seconds * 1000 + 0.5)) < 0 && errno != EINTR) {
    usleep(static_cast<useconds_t>(seconds * 1e6));
  }
}

void TextTerminal::Restore() {
  RestoreTerminal();
}

}  // namespace vortan
