#pragma once

#include <string>

#include "core/app.hpp"
#include "core/result.hpp"

namespace vortan {

constexpr int kPcxHeaderSize = 128;
constexpr int kPcxManufacturer = 10;

// "Row:" at the end of row 25, for the countdown of picture lines.
void ShowRowCountdownLabel(Console& con);
// The countdown's next number, 180 for the first line.
void ShowLineCountdown(Console& con, int countdown);
// Removes the countdown and its label.
void ClearRowCountdown(Console& con);

// Reads the top-left 180 x 180 pixels of an 8-bit PCX picture into the
// grid; fails with the error number. errorCode is left alone.
Outcome ImportPcx(App& app, const std::string& name);

}  // namespace vortan
