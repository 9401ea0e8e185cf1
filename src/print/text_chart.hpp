#pragma once

#include "core/app.hpp"
#include "print/print_range.hpp"

namespace vortan {

enum class TextChart { kColour, kPunch };

// The colour-letter chart or the punch card chart of the range, 50 rows a page.
void PrintTextChart(App& app, const PrintRange& range, TextChart kind);

}  // namespace vortan
