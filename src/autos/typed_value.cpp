#include <algorithm>
#include <string>

#include "autos/auto_values.hpp"
#include "autos/play_text.hpp"

namespace vortan {

namespace {

constexpr int kFormEndsText = 6;
constexpr int kNoDigit = 7;
constexpr int kOutOfRange = 8;
// An empty auto value would leave "{#d" in place and play it for ever.
constexpr int kEmptyValue = 11;

// The form after "{#": "++", "--", or one of "+-*/%"; "" for the plain one.
std::string TakeForm(ProgramState& s) {
  const int end = PlayEnd(s);
  if (s.autos.playPos > end) return "";
  const char c = PlayChar(s, s.autos.playPos);
  if ((c == '+' || c == '-') && s.autos.playPos + 1 <= end && PlayChar(s, s.autos.playPos + 1) == c) {
    s.autos.playPos += 2;
    return std::string(2, c);
  }
  if (c == '+' || c == '-' || c == '*' || c == '/' || c == '%') {
    s.autos.playPos += 1;
    return std::string(1, c);
  }
  return "";
}

}  // namespace

// The new digits are written over the three characters that end at d and
// are played next, so "{#1" types auto value 1 as keys.
void TypeAutoValue(App& app) {
  ProgramState& s = app.state;
  const std::string form = TakeForm(s);
  if (s.autos.playPos > PlayEnd(s)) {
    AutoError(app, kFormEndsText);
    return;
  }
  const char digit = PlayChar(s, s.autos.playPos);
  if (!IsDigit(digit)) {
    AutoError(app, kNoDigit);
    return;
  }
  const std::string& value = s.autos.autoValues[static_cast<std::size_t>(digit - '0')];
  const std::string text = form.empty() ? value : StepAutoValue(s.autos, form, AutoValueNumber(value));
  if (text == "+") {
    AutoError(app, kOutOfRange);
    return;
  }
  if (text.empty()) {
    AutoError(app, kEmptyValue);
    return;
  }
  const int first = s.autos.playPos - 2;
  s.autos.playText.replace(static_cast<std::size_t>(first - 1), std::min<std::size_t>(text.size(), 3), text,
                           0, 3);
  s.autos.playPos = first;
}

}  // namespace vortan
