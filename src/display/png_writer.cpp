#include "display/png_writer.hpp"

#include <cairo.h>

#include <array>
#include <cstdint>

#include "display/palette.hpp"

namespace vortan {
namespace {

// Indexed pixels through an RGB table, written by cairo's PNG encoder.
bool WriteRgbPng(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 const std::array<std::uint32_t, 16>& rgb) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  if (written) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) row[x] = rgb[*pixels++ & 15u];
    }
    cairo_surface_mark_dirty(surface);
    written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  }
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

bool WritePng(const std::string& path, const Console& console, int page) {
  if (page != 0 && page != 1) return false;
  std::array<std::uint32_t, 16> rgb{};
  for (int a = 0; a < 16; ++a) rgb[static_cast<std::size_t>(a)] = StandardRgb(console.PaletteEntry(a));
  return WriteRgbPng(path, console.PageData(page), kScreenWidth, kScreenHeight, rgb);
}

bool WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height) {
  std::array<std::uint32_t, 16> rgb{};
  for (int a = 0; a < 16; ++a) rgb[static_cast<std::size_t>(a)] = StandardRgb(a);
  return WriteRgbPng(path, pixels, width, height, rgb);
}

}  // namespace vortan
