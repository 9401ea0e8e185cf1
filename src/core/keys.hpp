#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vortan {

constexpr int kEsc = 27;
constexpr int kEnter = 13;
constexpr int kTab = 9;
constexpr int kBackspace = 8;
constexpr int kExtendedBase = 1000;

// An extended key: the character 0 followed by its scan code.
std::string ExtendedKey(int scanCode);
bool IsExtendedKey(std::string_view key, int scanCode);
bool IsEscKey(std::string_view key);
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
// extended key of scan code HH. Returns false with a message on a bad escape.
bool ParseKeyScript(std::string_view script, std::vector<std::string>& keys, std::string& error);

}  // namespace vortan
