#include "host/clock_text.hpp"

#include <cstdio>
#include <ctime>

#include "host/local_time.hpp"

namespace vortan {

namespace {

std::tm LocalTimeAt(std::chrono::system_clock::time_point when) {
  return LocalTime(std::chrono::system_clock::to_time_t(when));
}

std::string TwoDigits(int value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

}  // namespace

float SecondsSinceMidnight(std::chrono::system_clock::time_point when) {
  std::tm local = LocalTimeAt(when);
  auto sinceEpoch = when.time_since_epoch();
  auto fraction = sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                   std::chrono::duration<double>(fraction).count();
  return static_cast<float>(seconds);
}

std::string TimeOfDayText(std::chrono::system_clock::time_point when) {
  std::tm local = LocalTimeAt(when);
  return TwoDigits(local.tm_hour) + ":" + TwoDigits(local.tm_min) + ":" + TwoDigits(local.tm_sec);
}

std::string DateText(const std::string& pattern, std::chrono::system_clock::time_point when) {
  std::tm local = LocalTimeAt(when);
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    std::string pair = pattern.substr(i, 2);
    if (pair == "mm" || pair == "dd" || pair == "yy") {
      int value = pair == "mm" ? local.tm_mon + 1 : pair == "dd" ? local.tm_mday : local.tm_year + 1900;
      text += TwoDigits(value);
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace vortan
