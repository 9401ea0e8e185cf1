// The program's picture output, forwarded to the pictures module, which is
// loaded at the first picture: a run that writes none never loads cairo.
#include "display/png_writer.hpp"
#include "host/modules.hpp"
#include "host/picture_functions.hpp"

namespace vortan {
namespace {

// Null when the module cannot be loaded; the reason is told once.
const PictureFunctions* Pictures() {
  static const PictureFunctions* const functions =
      ModuleTable<PictureFunctions>("vortan-pictures.so", "VortanPictureFunctions", "the picture output");
  return functions;
}

}  // namespace

bool WritePdf(const std::vector<PrintedPage>& pages, const Paper& paper, const ByteSink& out) {
  return Pictures() != nullptr && Pictures()->writePdf(pages, paper, out);
}

bool WritePagePng(const PrintedPage& page, const Paper& paper, int dotsPerInch, const ByteSink& out) {
  return Pictures() != nullptr && Pictures()->writePagePng(page, paper, dotsPerInch, out);
}

PageImage RenderPageImage(const PrintedPage& page, const Paper& paper, int dotsPerInch) {
  return Pictures() != nullptr ? Pictures()->renderPageImage(page, paper, dotsPerInch) : PageImage{};
}

bool WritePng(const std::string& path, const Console& console, int page) {
  return Pictures() != nullptr && Pictures()->writeScreenPng(path, console, page);
}

bool WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height) {
  return Pictures() != nullptr && Pictures()->writePixelsPng(path, pixels, width, height);
}

bool WriteCardPdf(const PunchCard& card, const Paper& paper, const std::string& title, const ByteSink& out) {
  return Pictures() != nullptr && Pictures()->writeCardPdf(card, paper, title, out);
}

bool WriteFabricPdf(const std::vector<FabricTile>& tiles, int stitchesPer10cm, int rowsPer10cm,
                    const Paper& paper, const ByteSink& out) {
  return Pictures() != nullptr && Pictures()->writeFabricPdf(tiles, stitchesPer10cm, rowsPer10cm, paper, out);
}

}  // namespace vortan
