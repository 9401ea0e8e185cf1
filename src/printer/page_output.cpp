#include "printer/page_output.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <zlib.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace vortan {

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

constexpr double kRadius = kDotDiameterInches / 2;
// The print head's eight pins, one dot apart: the height of a printed line.
constexpr float kHeadInches = static_cast<float>(8 * kDotDiameterInches);
constexpr double kPi = std::numbers::pi;

void SetRibbon(cairo_t* cr, int ribbon) {
  const std::uint32_t rgb = RibbonRgb(ribbon);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

enum class DotPaint { kFill, kStroke };

// Marks of one kind and ribbon in a row, within a printed line, go into one
// path, painted once, so that touching shapes show no seams; the path ends
// with the line, so that a page never holds all its marks in one path. A dot run is either filled as two half
// circles joined, every shape the same way round so that overlaps add up
// under the non-zero rule, or stroked as a line with round ends (a point for
// a lone dot), which a PDF holds in far fewer bytes.
void DrawMarks(cairo_t* cr, const PrintedPage& page, DotPaint dots) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, kDotDiameterInches);
  int ribbon = -1;
  bool stroke = false;
  float lineTop = 0;
  const auto paint = [&] {
    if (ribbon < 0) return;
    if (stroke) {
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
  };
  for (const Mark& mark : page.marks) {
    const bool stroked = !mark.block && dots == DotPaint::kStroke;
    const bool nextLine = std::fabs(mark.y - lineTop) >= kHeadInches;
    if (mark.ribbon != ribbon || stroked != stroke || nextLine) {
      paint();
      if (mark.ribbon != ribbon) SetRibbon(cr, mark.ribbon);
      ribbon = mark.ribbon;
      stroke = stroked;
      lineTop = mark.y;
    }
    if (mark.block) {
      cairo_rectangle(cr, mark.x, mark.y, mark.width, mark.height);
    } else if (stroked) {
      cairo_move_to(cr, mark.x, mark.y);
      cairo_line_to(cr, mark.x + mark.width, mark.y);
    } else {
      cairo_new_sub_path(cr);
      cairo_arc(cr, mark.x, mark.y, kRadius, kPi / 2, 3 * kPi / 2);
      cairo_arc(cr, mark.x + mark.width, mark.y, kRadius, -kPi / 2, kPi / 2);
      cairo_close_path(cr);
    }
  }
  paint();
}

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  const ByteSink& out = *static_cast<const ByteSink*>(closure);
  return out(std::string_view(reinterpret_cast<const char*>(data), length)) ? CAIRO_STATUS_SUCCESS
                                                                            : CAIRO_STATUS_WRITE_ERROR;
}

cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

Surface RenderSurface(const PrintedPage& page, const Paper& paper, int dotsPerInch) {
  const int width = static_cast<int>(std::lround(paper.width * dotsPerInch));
  const int height = static_cast<int>(std::lround(paper.height * dotsPerInch));
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  Context cr(cairo_create(surface.get()));
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  cairo_scale(cr.get(), dotsPerInch, dotsPerInch);
  // A quarter pixel from the true circle is out of sight and much quicker to fill.
  cairo_set_tolerance(cr.get(), 0.25);
  DrawMarks(cr.get(), page, DotPaint::kFill);
  cairo_surface_flush(surface.get());
  return surface;
}

void PutBig32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The pHYs chunk that tells a viewer the PNG's resolution.
std::string ResolutionChunk(int dotsPerInch) {
  std::string chunk;
  PutBig32(chunk, 9);
  chunk += "pHYs";
  const auto perMetre = static_cast<std::uint32_t>(std::lround(dotsPerInch / 0.0254));
  PutBig32(chunk, perMetre);
  PutBig32(chunk, perMetre);
  chunk.push_back(1);  // the unit is the metre
  const auto* typed = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  PutBig32(chunk, static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), typed, 13)));
  return chunk;
}

}  // namespace

bool WritePdf(const std::vector<PrintedPage>& pages, const Paper& paper, const ByteSink& out) {
  Surface surface(cairo_pdf_surface_create_for_stream(WriteToSink, const_cast<ByteSink*>(&out),
                                                      paper.width * 72, paper.height * 72));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "VORTAN");
  Context cr(cairo_create(surface.get()));
  cairo_scale(cr.get(), 72, 72);
  for (const PrintedPage& page : pages) {
    DrawMarks(cr.get(), page, DotPaint::kStroke);
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

bool WritePagePng(const PrintedPage& page, const Paper& paper, int dotsPerInch, const ByteSink& out) {
  Surface surface = RenderSurface(page, paper, dotsPerInch);
  std::string png;
  if (cairo_surface_write_to_png_stream(surface.get(), AppendTo, &png) != CAIRO_STATUS_SUCCESS) return false;
  // The signature (8 bytes) and the header chunk (25) come first.
  constexpr std::size_t kAfterHeader = 33;
  if (png.size() < kAfterHeader) return false;
  png.insert(kAfterHeader, ResolutionChunk(dotsPerInch));
  return out(png);
}

PageImage RenderPageImage(const PrintedPage& page, const Paper& paper, int dotsPerInch) {
  Surface surface = RenderSurface(page, paper, dotsPerInch);
  PageImage image;
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return image;
  image.width = cairo_image_surface_get_width(surface.get());
  image.height = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      image.pixels[static_cast<std::size_t>(y) * image.width + x] = row[x] & 0xFFFFFF;
    }
  }
  return image;
}

}  // namespace vortan
