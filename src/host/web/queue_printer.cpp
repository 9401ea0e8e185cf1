// A page has no print queue: a printout for one fails as a missing lp does.
#include "core/error_numbers.hpp"
#include "host/job_printers.hpp"

namespace vortan {

void QueuePrinter::EndJob() {
  if (job_.empty()) return;
  job_.clear();
  // Nothing waits for lp: its time-out is never reached.
  (void)timeoutMs_;
  throw MachineError{kDeviceFault};
}

}  // namespace vortan
