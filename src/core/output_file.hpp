#pragma once

#include <string>
#include <string_view>

#include "core/machine.hpp"

namespace vortan {

// Replaces the named file whole through its work file beside it (name + "$$"),
// so that a failure leaves the old file exactly as it was. Returns 0 or the
// error number of the failure.
int WriteWholeFile(Machine& m, const std::string& name, std::string_view bytes);

}  // namespace vortan
