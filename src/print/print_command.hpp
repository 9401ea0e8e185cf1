#pragma once

#include "core/app.hpp"

namespace vortan {

// Start-up's printer set-up: the left margin starts at 0.
void PreparePrinter(PrinterState& p);
// "P": the print menu and one printout, or the left margin.
void PrintCommand(App& app);

}  // namespace vortan
