// A page has no print queue: a printout for one fails as a missing lp does.
#include "core/error_numbers.hpp"
#include "core/machine.hpp"
#include "host/job_output.hpp"

namespace vortan {

void SpoolJob(const std::string& /*queue*/, const std::string& /*program*/, int /*timeoutMs*/,
              const std::string& /*job*/) {
  throw MachineError{kDeviceFault};
}

}  // namespace vortan
