#pragma once

#include <cstdint>
#include <string>

#include "display/console.hpp"

namespace vortan {

// Writes a page as the user would see it: a 640 x 200 RGB PNG through the
// palette. False when the file cannot be written.
bool WritePng(const std::string& path, const Console& console, int page);
// Writes width x height colour numbers, row by row, in the standard colours.
bool WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height);

}  // namespace vortan
