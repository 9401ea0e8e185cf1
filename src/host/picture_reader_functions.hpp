#pragma once

#include <string>

#include "core/machine.hpp"
#include "core/result.hpp"
#include "files/cell_fitter.hpp"
#include "files/jpeg_reader.hpp"

namespace vortan {

// The picture readers of the readers module (libjpeg, stb_image): what the
// program calls through the forwarders of host/picture_reader_forwarders.cpp.
struct PictureReaderFunctions {
  Outcome (*readJpeg)(Machine& m, const std::string& name, CellFitter& fitted, JpegScale scale);
  Outcome (*readPng)(Machine& m, const std::string& name, CellFitter& fitted);
  Outcome (*readGif)(Machine& m, const std::string& name, CellFitter& fitted);
  Outcome (*readBmp)(Machine& m, const std::string& name, CellFitter& fitted);
};

}  // namespace vortan

// The readers module's one entry.
extern "C" const vortan::PictureReaderFunctions* VortanPictureReaderFunctions();
