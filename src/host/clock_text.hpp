#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vortan {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// Local time of day in seconds since midnight.
float SecondsSinceMidnight(std::chrono::system_clock::time_point when);

// "hh:mm:ss", 24-hour local time.
std::string TimeOfDayText(std::chrono::system_clock::time_point when);

// The local date laid out by pattern: "mm", "dd" and "yy" become the two
// digits of the month, day and year; other characters stay.
std::string DateText(const std::string& pattern, std::chrono::system_clock::time_point when);

}  // namespace vortan
