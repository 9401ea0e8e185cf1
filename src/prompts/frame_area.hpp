#pragma once

#include <string_view>

#include "core/app.hpp"

namespace vortan {

// A box of code page 437 line characters at text positions: "D" double
// lines, any other style single lines; the inside is not touched.
void DrawTextBox(Console& con, std::string_view style, int row, int col, int height, int width, int colour);
// Keeps the design frame area in frameBuffer and blanks it.
void CoverFrameArea(App& app);
// Puts the kept frame area back and redraws the status line.
void RestoreFrameArea(App& app);

}  // namespace vortan
