#pragma once

#include <string>
#include <vector>

#include "core/app.hpp"

namespace vortan {

// The lines of the manual VEZUDERA.ROD from the current folder, else from
// beside the installed program; throws MachineError 53 when there is none.
std::vector<std::string> ManualLines(App& app);
// Shows the lines on the text screen until Esc: the arrows, PgUp, PgDn,
// Home and End move through them.
void ReadManualLines(App& app, const std::vector<std::string>& lines);

}  // namespace vortan
