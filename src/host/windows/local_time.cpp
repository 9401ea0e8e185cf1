/*
 * Breaks a time in seconds into local calendar fields.
 */
#include "host/local_time.hpp"

namespace vortan {

std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_s(&local, &seconds);
  return local;
}

}  // namespace vortan
