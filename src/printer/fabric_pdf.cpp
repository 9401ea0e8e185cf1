#include "printer/fabric_pdf.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

#include "display/palette.hpp"
#include "printer/cairo_pieces.hpp"

namespace vortan {

namespace {

constexpr double kMargin = 12.0;
constexpr double kLabelSize = 4.0;
constexpr double kLabelRoom = 8.0;
constexpr double kScaleRoom = 12.0;
constexpr double kScaleBar = 50.0;

void SetColour(cairo_t* cr, int colour) {
  const std::uint32_t rgb = StandardRgb(colour);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// A V: two legs from the top corners down to the middle; from the back a bump.
void Stitch(cairo_t* cr, double x, double y, double w, double h, int k, bool purl) {
  SetColour(cr, k == 0 ? 8 : 0);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  SetColour(cr, k);
  if (purl) {
    cairo_rectangle(cr, x + w / 4, y + h * 0.1, w / 2, h * 0.4);
    cairo_rectangle(cr, x, y + h / 2, w, h * 0.45);
    cairo_fill(cr);
    return;
  }
  for (const double side : {0.0, 1.0}) {
    // The right leg is the left one mirrored.
    auto px = [&](double f) { return side == 0.0 ? x + f * w : x + w - f * w; };
    cairo_move_to(cr, px(0.0), y);
    cairo_line_to(cr, px(0.42), y);
    cairo_line_to(cr, px(0.5), y + h);
    cairo_line_to(cr, px(0.2), y + h);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// A tile's label, stitches and scale bar with its top left corner at (x, y), in mm.
void DrawTile(cairo_t* cr, const FabricTile& t, double x, double y, int stitchesPer10cm, int rowsPer10cm) {
  const double w = 100.0 / stitchesPer10cm;
  const double h = 100.0 / rowsPer10cm;
  SetColour(cr, 0);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kLabelSize);
  cairo_move_to(cr, x, y + kLabelSize);
  const std::string label = t.label + " - " + std::to_string(t.needles) + " needles, " +
                            std::to_string(t.rows) + " rows" + (t.purlSide ? ", purl side" : "");
  cairo_show_text(cr, label.c_str());
  const double top = y + kLabelRoom;
  for (int row = 0; row < t.rows; ++row) {
    for (int n = 0; n < t.needles; ++n)
      Stitch(cr, x + n * w, top + (t.rows - 1 - row) * h, w, h, t.At(n, row), t.purlSide);
  }
  // A bar to check the printout against a ruler.
  const double bar = top + t.rows * h + kScaleRoom / 2;
  SetColour(cr, 0);
  cairo_rectangle(cr, x, bar, kScaleBar, 1.0);
  cairo_fill(cr);
  cairo_set_font_size(cr, 2.5);
  cairo_move_to(cr, x, bar + 4.0);
  const std::string scale = "50 mm; " + std::to_string(stitchesPer10cm) + " stitches and " +
                            std::to_string(rowsPer10cm) + " rows to 10 cm; print at 100 %";
  cairo_show_text(cr, scale.c_str());
}

}  // namespace

bool WriteFabricPdf(const std::vector<FabricTile>& tiles, int stitchesPer10cm, int rowsPer10cm,
                    const Paper& paper, const ByteSink& out) {
  if (tiles.empty() || stitchesPer10cm < 1 || rowsPer10cm < 1) return false;
  const double paperWidth = paper.width * 25.4;
  const double paperHeight = paper.height * 25.4;
  auto tileWidth = [&](const FabricTile& t) {
    return std::max(t.needles * 100.0 / stitchesPer10cm, kScaleBar + 25);
  };
  auto tileHeight = [&](const FabricTile& t) {
    return kLabelRoom + t.rows * 100.0 / rowsPer10cm + kScaleRoom;
  };
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create_for_stream(
      WriteToSink, const_cast<ByteSink*>(&out), paperWidth * kPointsPerMm, paperHeight * kPointsPerMm));
  std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  bool pageUsed = false;
  double x = kMargin;
  double y = kMargin;
  double rowHeight = 0;
  for (const FabricTile& t : tiles) {
    const double tw = tileWidth(t);
    const double th = tileHeight(t);
    const bool fits = tw <= paperWidth - 2 * kMargin && th <= paperHeight - 2 * kMargin;
    if (pageUsed && fits && x + tw > paperWidth - kMargin) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    if (pageUsed && (!fits || y + th > paperHeight - kMargin)) {
      cairo_show_page(cr);
      pageUsed = false;
      x = kMargin;
      y = kMargin;
      rowHeight = 0;
    }
    // A page's size is set before anything is drawn on it.
    if (!pageUsed) {
      cairo_pdf_surface_set_size(surface.get(), (fits ? paperWidth : tw + 2 * kMargin) * kPointsPerMm,
                                 (fits ? paperHeight : th + 2 * kMargin) * kPointsPerMm);
    }
    DrawTile(cr, t, x, y, stitchesPer10cm, rowsPer10cm);
    pageUsed = true;
    if (!fits) {
      cairo_show_page(cr);
      pageUsed = false;
      continue;
    }
    x += tw + kMargin;
    rowHeight = std::max(rowHeight, th);
  }
  if (pageUsed) cairo_show_page(cr);
  context.reset();
  surface.reset();
  return true;
}

}  // namespace vortan
