#pragma once

#include <string>

#include "core/app.hpp"
#include "core/result.hpp"
#include "files/cell_fitter.hpp"
#include "files/colour_match.hpp"

namespace vortan {

// Decodes a PNG, GIF, BMP or JPEG picture file into the cells it fills;
// fails with 996 for anything else or a damaged picture, or 7 for one too large.
Outcome DecodePicture(Machine& m, const std::string& name, CellFitter& fitted);

// A picture file into the grid, each cell matched among the given colours,
// with the row countdown; marks the design changed. Gives the cells the
// picture filled; errorCode is left alone.
Result<PictureSize> ImportPicture(App& app, const std::string& name, ColourSet colours = kAllColours);
// The PCX method's file: stem.PCX, else the first file of the stem and an
// extension of the picture formats; the file's first bytes choose the reader.
// A PCX fills no size of its own.
Result<PictureSize> ImportPcxOrPicture(App& app, const std::string& stem);

}  // namespace vortan
