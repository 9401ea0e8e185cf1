// Any byte stream sent to the printer: interpreted, its pages checked and
// the first one drawn small.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "printer/escp_printer.hpp"
#include "printer/page_output.hpp"

namespace {

// Every glyph distinct, so characters lay marks of many shapes.
vortan::Glyphs PatternGlyphs() {
  vortan::Glyphs glyphs;
  for (std::size_t c = 0; c < 256; ++c) {
    for (std::size_t r = 0; r < 8; ++r) glyphs.rows[c][r] = static_cast<std::uint8_t>(c * 37 + r * 11);
  }
  return glyphs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vortan;
  static const Glyphs glyphs = PatternGlyphs();
  const Paper paper = size % 2 == 0 ? kLetterPaper : kA4Paper;
  EscpPrinter printer(glyphs, paper);
  printer.Feed(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto pages = printer.TakePages();
  if (pages.empty() || pages.size() > static_cast<std::size_t>(EscpPrinter::kMaxPages)) std::abort();
  std::size_t marks = 0;
  for (const PrintedPage& page : pages) {
    for (const Mark& mark : page.marks) {
      // Ink lies on the carriage's width and overlaps its own sheet; a dot
      // run's y is its centre line.
      if (!std::isfinite(mark.x) || !std::isfinite(mark.y) || mark.width < 0 || mark.ribbon > 6) std::abort();
      const double top = mark.block ? mark.y : mark.y - kDotDiameterInches / 2;
      const double bottom = mark.block ? mark.y + mark.height : mark.y + kDotDiameterInches / 2;
      if (mark.x < 0 || mark.x + mark.width > 8.5f || top > paper.height + 1e-4 || bottom < -1e-4)
        std::abort();
    }
    marks += page.marks.size();
  }
  if (marks > EscpPrinter::kMaxMarks) std::abort();
  if (!WritePagePng(pages.front(), paper, kMinDpi, [](std::string_view) { return true; })) std::abort();
  return 0;
}
