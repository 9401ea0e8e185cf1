#pragma once

#include <ctime>

namespace vortan {

// The local time of the moment, by the system's own call (the C library's
// localtime is not safe on a thread).
std::tm LocalTime(std::time_t seconds);

}  // namespace vortan
