#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace vortan {

constexpr int kEsc = 27;
constexpr int kEnter = 13;
constexpr int kTab = 9;
constexpr int kBackspace = 8;
constexpr int kExtendedBase = 1000;

// The extended keys the program acts on: the character 0 and the scan code.
constexpr std::string_view kHomeKey{"\0G", 2};
constexpr std::string_view kUpKey{"\0H", 2};
constexpr std::string_view kPgUpKey{"\0I", 2};
constexpr std::string_view kLeftKey{"\0K", 2};
constexpr std::string_view kRightKey{"\0M", 2};
constexpr std::string_view kEndKey{"\0O", 2};
constexpr std::string_view kDownKey{"\0P", 2};
constexpr std::string_view kPgDnKey{"\0Q", 2};
constexpr int kF1Scan = 59;
constexpr int kF10Scan = 68;
inline const std::string kEscKey(1, static_cast<char>(kEsc));

bool IsEsc(std::string_view key);
// F1 to F10; FunctionKeyNumber gives 1 to 10 for them, else 0.
bool IsFunctionKey(std::string_view key);
int FunctionKeyNumber(std::string_view key);
constexpr bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

// An extended key: the character 0 followed by its scan code.
std::string ExtendedKey(int scanCode);
bool IsExtendedKey(std::string_view key, int scanCode);
// Key values: a character's code, or 1000 + scan code for an extended key.
int KeyValue(std::string_view key);
std::string KeyText(int value);
// The value of a key symbol: one character, an extended key, or a
// backslash escape of the auto language ("\R" is Enter, "\1" is F1 ...).
int DecodeKeySymbol(std::string_view text);
// Capitals for the codes 97 to 122 only, in every character of the key.
std::string UpperKey(std::string key);
// Splits a typed script into keys: characters as typed, backslash escapes of
// the auto language, "\xHH" for the character of code HH and "\kHH" for the
// extended key of scan code HH. A bad escape fails with a message.
Result<std::vector<std::string>> ParseKeyScript(std::string_view script);

}  // namespace vortan
