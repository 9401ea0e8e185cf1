#pragma once

#include <functional>
#include <string>

#include "core/output_files.hpp"

namespace vortan {

// The system's part of the job printers (host/job_printers.cpp).

// Writes what produce makes into a file of that name, which is created only
// when no file has the name, so nothing is overwritten: false, and produce
// never called, when one has. A failure leaves no file behind and throws
// MachineError with the printer's error number (25 when produce fails).
bool WriteNewFile(const std::string& path, const std::function<bool(const ByteSink&)>& produce);

// Sends one printout raw to the print queue (the system's default when
// queue is ""); program starts it where the system needs one, given at most
// timeoutMs. A queue that refuses it throws MachineError.
void SpoolJob(const std::string& queue, const std::string& program, int timeoutMs, const std::string& job);

}  // namespace vortan
