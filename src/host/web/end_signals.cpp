// A browser tab ends without a signal: the copy of unsaved work is kept as
// the work goes on, so nothing watches for an end.
#include "host/end_signals.hpp"

#include <cstdlib>
#include <utility>

namespace vortan {

EndSignals::EndSignals(std::function<void()> notice) : notice_(std::move(notice)) {}

EndSignals::~EndSignals() = default;

void EndSignals::Watch() {}

int EndSignals::Arrived() {
  return 0;
}

void EndSignals::EndAs(int signal) {
  std::exit(128 + signal);
}

}  // namespace vortan
