#pragma once

#include <cairo.h>

#include <string_view>

#include "printer/page_output.hpp"

namespace vortan {

constexpr double kPointsPerMm = 72.0 / 25.4;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// A cairo stream writer that hands the bytes to a ByteSink.
inline cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  const ByteSink& out = *static_cast<const ByteSink*>(closure);
  return out(std::string_view(reinterpret_cast<const char*>(data), length)) ? CAIRO_STATUS_SUCCESS
                                                                            : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace vortan
