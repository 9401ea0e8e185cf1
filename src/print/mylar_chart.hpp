#pragma once

#include <string>

#include "core/app.hpp"
#include "print/print_range.hpp"

namespace vortan {

// The column bytes of one mylar row, from the range's last stitch to its first.
std::string MylarColumns(const DesignState& d, const PrintRange& range, int row);
// The mylar sheet chart: one 60 dpi bit-image line per row.
void PrintMylarChart(App& app, const PrintRange& range);

}  // namespace vortan
