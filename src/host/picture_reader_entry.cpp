#include "files/jpeg_reader.hpp"
#include "files/stb_reader.hpp"
#include "host/picture_reader_functions.hpp"

extern "C" __attribute__((visibility("default"))) const vortan::PictureReaderFunctions*
VortanPictureReaderFunctions() {
  using namespace vortan;
  static const PictureReaderFunctions functions{&ReadJpeg, &ReadPng, &ReadGif, &ReadBmp};
  return &functions;
}
