#pragma once

#include <string>

#include "core/machine.hpp"
#include "files/cell_fitter.hpp"

namespace vortan {

// A progressive JPEG of more scans is refused: real encoders write at most
// about a dozen, and each scan takes a pass over the whole picture.
constexpr int kMaxJpegScans = 24;

enum class JpegScale { kSmallest, kFull };

// Decodes the named JPEG, read through channel 1 a block at a time, into
// the cells it fills, upright by its EXIF orientation. kSmallest decodes at
// the smallest DCT scale that still gives each cell two pixels a side.
// Returns 0, 996 for a damaged picture, or 7 (not enough memory) for one
// whose decoding would pass the picture budget or the scan limit.
int ReadJpeg(Machine& m, const std::string& name, CellFitter& fitted, JpegScale scale = JpegScale::kSmallest);

}  // namespace vortan
