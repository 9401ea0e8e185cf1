#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_files.hpp"
#include "printer/printed_page.hpp"

namespace vortan {

enum class PageFormat { kPdf, kPng };

// The format a file name asks for by its extension, in any case.
std::optional<PageFormat> PageFormatOf(const std::string& path);

// The name of the n-th file of a series: the path itself for 1, else -n
// before the extension ("CHART.png", "CHART-2.png").
std::string SeriesPath(const std::string& path, int n);

// All pages as one PDF at true size (72 points per inch).
bool WritePdf(const std::vector<PrintedPage>& pages, const Paper& paper, const ByteSink& out);

// One page as an RGB PNG at the given dots per inch, the resolution recorded
// in the file so that it prints at true size.
bool WritePagePng(const PrintedPage& page, const Paper& paper, int dotsPerInch, const ByteSink& out);

constexpr int kMinDpi = 10;
constexpr int kMaxDpi = 1200;

}  // namespace vortan

namespace vortan {

// A page drawn at a resolution, as 0xRRGGBB pixels row by row.
struct PageImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

PageImage RenderPageImage(const PrintedPage& page, const Paper& paper, int dotsPerInch);

}  // namespace vortan
