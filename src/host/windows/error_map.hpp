#pragma once

#include "host/errno_map.hpp"

namespace vortan {

// The standard error number for a failed Windows call (its GetLastError).
int WindowsError(unsigned long code, ErrnoContext context = ErrnoContext::kFile);

// Throws MachineError for the last Windows error.
[[noreturn]] void ThrowLastError(ErrnoContext context = ErrnoContext::kFile);

}  // namespace vortan
