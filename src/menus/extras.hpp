#pragma once

#include <string_view>

#include "core/app.hpp"

namespace vortan {

// "X": a one-line menu of Auto-save, the date, the time, the manual, the
// colour swap and, in Otherview mode, the markers; carries out one choice.
void ExtrasCommand(App& app);
// The line the date and the time are shown in; the caller prints the value
// at column 28.
void ShowDateOrTimeLine(App& app, std::string_view word);

}  // namespace vortan
