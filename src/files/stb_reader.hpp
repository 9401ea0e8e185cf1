#pragma once

#include <string>

#include "core/machine.hpp"
#include "core/result.hpp"
#include "files/cell_fitter.hpp"

namespace vortan {

// PNG, GIF and BMP pictures through stb_image, which decodes a whole picture
// at once: each reader refuses a picture whose decoding would hold more than
// the picture budget. A GIF of many frames gives its first. Returns 0, 996
// for a damaged picture or 7 for one too large to decode.
Outcome ReadPng(Machine& m, const std::string& name, CellFitter& fitted);
Outcome ReadGif(Machine& m, const std::string& name, CellFitter& fitted);
Outcome ReadBmp(Machine& m, const std::string& name, CellFitter& fitted);

}  // namespace vortan
