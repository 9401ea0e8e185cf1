#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/console.hpp"
#include "printer/card_pdf.hpp"
#include "printer/fabric_pdf.hpp"
#include "printer/page_output.hpp"

namespace vortan {

// The picture output of the pictures module (cairo): what the program calls
// through the forwarders of host/picture_forwarders.cpp.
struct PictureFunctions {
  bool (*writePdf)(const std::vector<PrintedPage>& pages, const Paper& paper, const ByteSink& out);
  bool (*writePagePng)(const PrintedPage& page, const Paper& paper, int dotsPerInch, const ByteSink& out);
  PageImage (*renderPageImage)(const PrintedPage& page, const Paper& paper, int dotsPerInch);
  bool (*writeScreenPng)(const std::string& path, const Console& console, int page);
  bool (*writePixelsPng)(const std::string& path, const std::uint8_t* pixels, int width, int height);
  bool (*writeCardPdf)(const PunchCard& card, const Paper& paper, const std::string& title,
                       const ByteSink& out);
  bool (*writeFabricPdf)(const std::vector<FabricTile>& tiles, int stitchesPer10cm, int rowsPer10cm,
                         const Paper& paper, const ByteSink& out);
};

}  // namespace vortan

// The pictures module's one entry.
extern "C" const vortan::PictureFunctions* VortanPictureFunctions();
