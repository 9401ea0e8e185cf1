#pragma once

#include <string>

#include "core/result.hpp"
#include "display/console.hpp"

namespace vortan {

// The folder of the console fonts the build was configured with.
std::string DefaultFontFolder();

// The code page 437 glyphs, built from the console-data fonts in the folder;
// a missing or damaged font fails with a line naming the file and the package.
Result<Glyphs> LoadFont(const std::string& folder);

// The glyphs of the font folder this process's settings name, read once;
// blank glyphs when they cannot be read. For tests and benchmarks.
const Glyphs& ProcessGlyphs();

}  // namespace vortan
