#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// Reads a title picture into frameBuffer: 0, or the failure's number.
// The file holds the width and height as 16-bit little-endian numbers, then
// one attribute byte per pixel, row by row.
int LoadPicture(App& app, const std::string& name);
void ShowTitleScreen(App& app);
// The title's start-up where no one sees it: the same picture load and wait,
// with nothing drawn (the Otherview page covers it before anyone looks).
void PassTitleScreen(App& app);

}  // namespace vortan
