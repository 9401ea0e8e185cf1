// The parts of the text terminal that are the same on every system: the
// colour escapes and the decoding of what a terminal sends.
#include <iterator>
#include <utility>

#include "core/keys.hpp"
#include "display/cp437.hpp"
#include "host/text_terminal.hpp"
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

}  // namespace vortan
