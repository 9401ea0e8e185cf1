#pragma once

#include <string>

#include "display/screen_reader.hpp"
#include "support/session.hpp"

namespace vortan::testing {

// The needle on (stitch, row) and the status line showing it there (rows
// count from the bottom, 181 - row).
void ExpectNeedle(Session& s, int stitch, int row);

// A menu word as it stands when its command is not running: key letter in
// 15, the rest in 7.
void ExpectMenuWordAtRest(const ScreenReader& screen, int row, const std::string& word);

}  // namespace vortan::testing
