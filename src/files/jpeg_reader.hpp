#pragma once

#include <cstdint>
#include <string>

#include "core/machine.hpp"
#include "core/result.hpp"
#include "files/cell_fitter.hpp"

namespace vortan {

// A progressive JPEG of more scans is refused, as is one with a scan that
// refines bits already refined: cameras write one scan, libjpeg's standard
// progression 10 (6 for grey), and each scan is a pass over the whole picture.
constexpr int kMaxJpegScans = 16;

// Larger pictures are refused: even at the smallest scale each of their
// blocks must be read, and a file of flat blocks holds billions of them.
constexpr std::uint64_t kMaxJpegPixels = 1'000'000'000;

enum class JpegScale { kSmallest, kFull };

// Decodes the named JPEG, read through channel 1 a block at a time, into
// the cells it fills, upright by its EXIF orientation. kSmallest decodes at
// the smallest DCT scale that still gives each cell two pixels a side.
// Returns 0, 996 for a damaged picture, or 7 (not enough memory) for one
// whose decoding would pass the picture budget or the scan limit.
Outcome ReadJpeg(Machine& m, const std::string& name, CellFitter& fitted,
                 JpegScale scale = JpegScale::kSmallest);

}  // namespace vortan
