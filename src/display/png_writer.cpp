#include "display/png_writer.hpp"

#include <cairo.h>

#include <array>
#include <cstdint>

#include "display/palette.hpp"

namespace vortan {

bool WritePng(const std::string& path, const Console& console, int page) {
  if (page != 0 && page != 1) return false;
  std::array<std::uint32_t, 16> rgb{};
  for (int a = 0; a < 16; ++a) rgb[static_cast<std::size_t>(a)] = StandardRgb(console.PaletteEntry(a));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight);
  bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  if (written) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* pixels = console.PageData(page);
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < kScreenWidth; ++x) row[x] = rgb[*pixels++ & 15u];
    }
    cairo_surface_mark_dirty(surface);
    written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  }
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace vortan
