#pragma once

#include <string>

#include "display/console.hpp"

namespace vortan {

// The folder of the console fonts: the environment's VORTAN_FONT_DIR when set,
// else the folder the build was configured with.
std::string FontFolder();

// The code page 437 glyphs, built from the console-data fonts in the folder.
// Throws std::runtime_error naming the file and the package when a font is
// missing or damaged.
Glyphs LoadFont(const std::string& folder);

}  // namespace vortan
