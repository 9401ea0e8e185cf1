#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/console_font.hpp"
#include "printer/escp_printer.hpp"
#include "printer/page_output.hpp"

namespace vortan::test {

constexpr int kTestDpi = 600;
// A small sheet keeps pictures at 600 dpi cheap; the geometry is the printer's.
constexpr Paper kTestPaper{3.0, 2.0};

inline const Glyphs& TestGlyphs() {
  const Glyphs& glyphs = ProcessGlyphs();
  return glyphs;
}

inline std::vector<PrintedPage> Print(const std::string& stream, Paper paper = kTestPaper) {
  EscpPrinter printer(TestGlyphs(), paper);
  printer.Feed(stream);
  return printer.TakePages();
}

inline PageImage Picture(const std::string& stream, int page = 0) {
  return RenderPageImage(Print(stream).at(static_cast<std::size_t>(page)), kTestPaper, kTestDpi);
}

// How much ink covers a pixel, from 0 for white paper to 1 for full ink in
// the channel that ink takes most from.
inline double Coverage(std::uint32_t rgb) {
  const auto darkest = std::min({(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF});
  return 1.0 - darkest / 255.0;
}

// A patch of ink: pixels at least half covered, joined side by side; its
// centre weighted by coverage, its edges inclusive, all in pixels.
struct Blob {
  double x = 0;
  double y = 0;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// The blobs of a picture, top to bottom, then left to right.
inline std::vector<Blob> FindBlobs(const PageImage& image) {
  std::vector<char> seen(image.pixels.size(), 0);
  std::vector<Blob> blobs;
  const auto inked = [&](int x, int y) { return Coverage(image.at(x, y)) >= 0.5; };
  for (int y0 = 0; y0 < image.height; ++y0) {
    for (int x0 = 0; x0 < image.width; ++x0) {
      const std::size_t at0 = static_cast<std::size_t>(y0) * image.width + x0;
      if (seen[at0] || !inked(x0, y0)) continue;
      Blob blob{0, 0, x0, y0, x0, y0};
      double weight = 0;
      std::vector<std::pair<int, int>> stack{{x0, y0}};
      seen[at0] = 1;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        const double c = Coverage(image.at(x, y));
        weight += c;
        blob.x += c * (x + 0.5);
        blob.y += c * (y + 0.5);
        blob.left = std::min(blob.left, x);
        blob.right = std::max(blob.right, x);
        blob.top = std::min(blob.top, y);
        blob.bottom = std::max(blob.bottom, y);
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
          const int nx = x + step[0];
          const int ny = y + step[1];
          if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
          const std::size_t at = static_cast<std::size_t>(ny) * image.width + nx;
          if (seen[at] || !inked(nx, ny)) continue;
          seen[at] = 1;
          stack.push_back({nx, ny});
        }
      }
      blob.x /= weight;
      blob.y /= weight;
      blobs.push_back(blob);
    }
  }
  return blobs;
}

// Inches on the page as pixels of the test pictures.
constexpr double Px(double inches) {
  return inches * kTestDpi;
}

}  // namespace vortan::test
