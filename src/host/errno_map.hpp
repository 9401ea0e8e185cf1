#pragma once

namespace vortan {

// What the failing call was working on: the same errno means different
// things for a file, for a folder on the way to it, and for the printer.
enum class ErrnoContext { kFile, kFolder, kPrinter };

// The standard error number for a failed host call.
int ErrnoToError(int err, ErrnoContext context = ErrnoContext::kFile);

}  // namespace vortan
