#include "display/png_writer.hpp"
#include "host/picture_functions.hpp"

extern "C" __attribute__((visibility("default"))) const vortan::PictureFunctions* VortanPictureFunctions() {
  using namespace vortan;
  static const PictureFunctions functions{
      &WritePdf,
      &WritePagePng,
      &RenderPageImage,
      static_cast<bool (*)(const std::string&, const Console&, int)>(&WritePng),
      static_cast<bool (*)(const std::string&, const std::uint8_t*, int, int)>(&WritePng),
      &WriteCardPdf,
      &WriteFabricPdf,
  };
  return &functions;
}
