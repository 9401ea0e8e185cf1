#include "autos/auto_values.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/keys.hpp"

namespace vortan {

namespace {

constexpr int kLargestValue = 999;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

std::string ThreeDigits(long n) {
  if (n > kLargestValue) return "+";
  if (n < 0) return "000";
  std::string digits = std::to_string(n);
  return std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

std::string FormatAutoNumber(int n) {
  if (n <= 0) return "";
  std::string digits = std::to_string(n);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

// Read like a typed number: blanks anywhere are skipped, a sign may lead,
// the number ends at the first other character; halves round to even.
int AutoValueNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  double scale = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsBlank(c)) continue;
    if (c == '.' && scale == 0) {
      scale = 1;
      continue;
    }
    if (!IsDigit(c)) break;
    if (scale == 0) {
      value = value * 10 + (c - '0');
    } else {
      scale /= 10;
      value += scale * (c - '0');
    }
  }
  return static_cast<int>(std::clamp(std::nearbyint(sign * value), -32768.0, 32767.0));
}

std::string StepAutoValue(const AutoState& a, std::string_view form, int n) {
  const long step = AutoValueNumber(a.autoValues[3]);
  const long value = n;
  if (form == "++") return ThreeDigits(value + 1);
  if (form == "--") return ThreeDigits(value - 1);
  if (form == "+") return ThreeDigits(value + step);
  if (form == "-") return ThreeDigits(value - step);
  if (form != "*" && form != "/" && form != "%") return ThreeDigits(value);
  // A step of 1 or less would leave these unchanged or divide by zero.
  if (step <= 1) return ThreeDigits(0);
  if (form == "*") return ThreeDigits(value * step);
  if (form == "/") return ThreeDigits(value / step);
  return ThreeDigits(value % step);
}

}  // namespace vortan
