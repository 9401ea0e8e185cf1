#pragma once

#include <string>

#include "core/app.hpp"
#include "files/cell_fitter.hpp"
#include "files/colour_match.hpp"

namespace vortan {

struct PictureImport {
  int code = 0;        // 0 or the number of the failure
  PictureSize placed;  // the cells a picture filled; none for a PCX
};

// Decodes a PNG, GIF, BMP or JPEG picture file into the cells it fills: 0,
// 996 for anything else or a damaged picture, or 7 for one too large.
int DecodePicture(Machine& m, const std::string& name, CellFitter& fitted);

// A picture file into the grid, each cell matched among the given colours,
// with the row countdown; marks the design changed. errorCode is left alone.
PictureImport ImportPicture(App& app, const std::string& name, ColourSet colours = kAllColours);
// The PCX method's file: stem.PCX, else the first file of the stem and an
// extension of the picture formats; the file's first bytes choose the reader.
PictureImport ImportPcxOrPicture(App& app, const std::string& stem);

}  // namespace vortan
