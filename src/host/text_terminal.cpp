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
#include "display/cp437.hpp"
#include "host/utf8.hpp"

namespace vortan {
namespace {

// Scan codes of "ESC [ n ~" by n.
int TildeScanCode(int n) {
  constexpr int kCodes[] = {0,  71, 82, 83, 79, 73, 81, 71, 79, 0, 0,   59, 60,
                            61, 62, 63, 0,  64, 65, 66, 67, 68, 0, 133, 134};
  return n >= 0 && n < static_cast<int>(std::size(kCodes)) ? kCodes[n] : 0;
}

// Scan codes of the sequences that end in a letter: cursor keys, Shift+Tab, F1 to F4.
int LetterScanCode(char c) {
  constexpr std::string_view kLetters = "ABCDHFZPQRS";
  constexpr int kCodes[] = {72, 80, 77, 75, 71, 79, 15, 59, 60, 61, 62};
  const std::size_t at = kLetters.find(c);
  return at == std::string_view::npos ? 0 : kCodes[at];
}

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

std::string AnsiColour(int attribute) {
  // The PC orders blue, green, red; ANSI red, green, blue.
  constexpr int kAnsi[] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int base = (attribute & 8) != 0 ? 90 : 30;
  return "\x1b[" + std::to_string(base + kAnsi[attribute & 7]) + "m";
}

void TerminalKeyDecoder::Feed(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1B) {
      i = FeedEscape(bytes, i);
    } else if (c == '\n' || c == '\r') {
      keys_.emplace_back("\r");
      ++i;
    } else if (c == 0x7F) {
      keys_.emplace_back("\b");
      ++i;
    } else if (c < 0x80) {
      keys_.emplace_back(1, static_cast<char>(c));
      ++i;
    } else {
      char32_t cp = 0;
      if (!NextCodePoint(bytes, i, cp)) return;
      if (const int code = UnicodeToCp437(cp); code >= 0) keys_.emplace_back(1, static_cast<char>(code));
    }
  }
}

// A lone Esc is the Esc key; "ESC [" or "ESC O" starts a key's sequence, and
// a sequence of no known key is dropped.
std::size_t TerminalKeyDecoder::FeedEscape(std::string_view bytes, std::size_t at) {
  std::size_t j = at + 1;
  if (j >= bytes.size() || (bytes[j] != '[' && bytes[j] != 'O')) {
    keys_.emplace_back("\x1b");
    return j;
  }
  ++j;
  if (bytes[at + 1] == '[' && j < bytes.size() && bytes[j] == '[') {
    // The Linux console's F1 to F5.
    if (++j < bytes.size() && bytes[j] >= 'A' && bytes[j] <= 'E')
      keys_.push_back(ExtendedKey(59 + bytes[j] - 'A'));
    return j + 1;
  }
  // The first number names the key; a second one, the modifiers, is ignored.
  int number = 0;
  for (; j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9'; ++j) number = number * 10 + (bytes[j] - '0');
  while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) ++j;
  if (j >= bytes.size()) return j;
  const int scan = bytes[j] == '~' ? TildeScanCode(number) : LetterScanCode(bytes[j]);
  if (scan != 0) keys_.push_back(ExtendedKey(scan));
  return j + 1;
}

std::string TerminalKeyDecoder::Take() {
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

TextTerminal::TextTerminal() : colours_(isatty(STDOUT_FILENO) == 1) {}

TextTerminal::~TextTerminal() {
  Restore();
}

void TextTerminal::Write(std::string_view cp437, int attribute) {
  std::string out = colours_ ? AnsiColour(attribute) : "";
  for (const char c : cp437) out += Cp437ToUtf8(static_cast<unsigned char>(c));
  if (colours_) out += "\x1b[0m";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void TextTerminal::NewLine() {
  std::fputs("\n", stdout);
  std::fflush(stdout);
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
