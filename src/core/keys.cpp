#include "core/keys.hpp"

#include <cctype>

namespace vortan {

namespace {

int EscapeValue(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case '\\':
      return 92;
    case 'R':
      return 13;
    case 'T':
      return 9;
    case 'B':
      return 8;
    case '[':
      return 27;
    case 'N':
      return 0;
    case 'H':
      return 1071;
    case 'E':
      return 1079;
    case 'U':
      return 1073;
    case 'D':
      return 1081;
    case 'I':
      return 1082;
    case '^':
      return 1072;
    case 'V':
      return 1080;
    case '<':
      return 1075;
    case '>':
      return 1077;
    case '-':
      return 1015;
    case '0':
      return 1068;
    default:
      if (c >= '1' && c <= '9') return kExtendedBase + kF1Scan - 1 + (c - '0');
      return 92;
  }
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  const int u = std::toupper(static_cast<unsigned char>(c));
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

}  // namespace

std::string ExtendedKey(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

bool IsExtendedKey(std::string_view key, int scanCode) {
  return key.size() == 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == scanCode;
}

bool IsEsc(std::string_view key) {
  return key.size() == 1 && key[0] == kEsc;
}

int FunctionKeyNumber(std::string_view key) {
  if (key.size() != 2 || key[0] != '\0') return 0;
  const int scan = static_cast<unsigned char>(key[1]);
  return scan >= kF1Scan && scan <= kF10Scan ? scan - kF1Scan + 1 : 0;
}

bool IsFunctionKey(std::string_view key) {
  return FunctionKeyNumber(key) != 0;
}

int KeyValue(std::string_view key) {
  return DecodeKeySymbol(key);
}

std::string KeyText(int value) {
  if (value < kExtendedBase) return std::string(1, static_cast<char>(value));
  return ExtendedKey(value - kExtendedBase);
}

int DecodeKeySymbol(std::string_view text) {
  if (text.empty()) return -1;
  const auto first = static_cast<unsigned char>(text[0]);
  if (text.size() == 1) return first;
  if (first == 0) return kExtendedBase + static_cast<unsigned char>(text[1]);
  if (first != '\\') return first;
  return EscapeValue(text[1]);
}

std::string UpperKey(std::string key) {
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return key;
}

Result<std::vector<std::string>> ParseKeyScript(std::string_view script) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c != '\\') {
      keys.emplace_back(1, c);
      continue;
    }
    if (i + 1 >= script.size()) {
      return Failure{0, "a backslash at the end of the key script"};
    }
    const char e = script[i + 1];
    if (e == 'x' || e == 'X' || e == 'k' || e == 'K') {
      const int hi = i + 2 < script.size() ? HexDigit(script[i + 2]) : -1;
      const int lo = i + 3 < script.size() ? HexDigit(script[i + 3]) : -1;
      if (hi < 0 || lo < 0) {
        return Failure{0, std::string("\\") + e + " needs two hexadecimal digits"};
      }
      const int code = hi * 16 + lo;
      keys.push_back(e == 'x' || e == 'X' ? std::string(1, static_cast<char>(code)) : ExtendedKey(code));
      i += 3;
      continue;
    }
    keys.push_back(KeyText(EscapeValue(e)));
    ++i;
  }
  return keys;
}

}  // namespace vortan
