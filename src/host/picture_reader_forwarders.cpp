// The program's picture readers, forwarded to the readers module, which is
// loaded at the first picture read: a run that reads none never loads
// libjpeg or stb_image.
#include "core/error_numbers.hpp"
#include "files/jpeg_reader.hpp"
#include "files/stb_reader.hpp"
#include "host/modules.hpp"
#include "host/picture_reader_functions.hpp"

namespace vortan {
namespace {

// Null when the module cannot be loaded; the reason is told once.
const PictureReaderFunctions* Readers() {
  static const PictureReaderFunctions* const functions = ModuleTable<PictureReaderFunctions>(
      "vortan-readers.so", "VortanPictureReaderFunctions", "the picture readers");
  return functions;
}

// Without its readers the program cannot use the picture, as without a device.
Outcome Missing() {
  return Failure{kDeviceUnavailable, "the picture readers cannot be loaded"};
}

}  // namespace

Outcome ReadJpeg(Machine& m, const std::string& name, CellFitter& fitted, JpegScale scale) {
  return Readers() != nullptr ? Readers()->readJpeg(m, name, fitted, scale) : Missing();
}

Outcome ReadPng(Machine& m, const std::string& name, CellFitter& fitted) {
  return Readers() != nullptr ? Readers()->readPng(m, name, fitted) : Missing();
}

Outcome ReadGif(Machine& m, const std::string& name, CellFitter& fitted) {
  return Readers() != nullptr ? Readers()->readGif(m, name, fitted) : Missing();
}

Outcome ReadBmp(Machine& m, const std::string& name, CellFitter& fitted) {
  return Readers() != nullptr ? Readers()->readBmp(m, name, fitted) : Missing();
}

}  // namespace vortan
