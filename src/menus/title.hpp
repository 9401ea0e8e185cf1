#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// Reads a title picture into frameBuffer: 0, or the failure's number.
// The file holds the width and height as 16-bit little-endian numbers, then
// one attribute byte per pixel, row by row.
int LoadPicture(App& app, const std::string& name);
void ShowTitleScreen(App& app);

}  // namespace vortan
