#include "host/quiet_stderr.hpp"

namespace vortan {

// A window program's standard error goes nowhere unless a console is
// attached, and there the libraries' set-up reports are as rare as on Linux
// with VORTAN_DEBUG; nothing to hold back.
QuietStderr::QuietStderr() {}

QuietStderr::~QuietStderr() {}

}  // namespace vortan
