#include "printer/card_pdf.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <numbers>

#include "printer/cairo_pieces.hpp"

namespace vortan {

namespace {

constexpr double kOutlineLine = 0.15;
constexpr double kHoleLine = 0.12;
constexpr double kCentreArm = 0.6;
constexpr double kMarkArm = 4.0;
constexpr double kNumberSize = 2.6;
constexpr double kTextSize = 3.5;
constexpr const char* kCardFaceText =
    "Row 1 end feeds first. The fabric's right side, away from you, shows the design as drawn.";

enum class Align { kLeft, kRight, kCentre };

void Text(cairo_t* cr, double x, double y, double size, const std::string& text, Align align = Align::kLeft) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  double at = x;
  if (align == Align::kRight) at = x - extents.x_advance;
  if (align == Align::kCentre) at = x - extents.x_advance / 2;
  cairo_move_to(cr, at, y);
  cairo_show_text(cr, text.c_str());
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A cross that lines a sheet up with the next one where the card goes on.
void AlignmentMark(cairo_t* cr, double x, double y) {
  cairo_set_line_width(cr, 0.2);
  Line(cr, x - kMarkArm, y, x + kMarkArm, y);
  Line(cr, x, y - kMarkArm, x, y + kMarkArm);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, kMarkArm / 2, 0, 2 * std::numbers::pi);
  cairo_stroke(cr);
}

void DrawSheet(cairo_t* cr, const PunchCard& card, const CardSheet& sheet, int number, int count,
               const std::string& title, double sheetHeight) {
  const double top = sheet.firstRow * kRowPitch;
  const double bottom = sheet.endRow * kRowPitch;
  const double right = sheet.left + kCardWidth;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  Text(cr, sheet.left, 9, kTextSize,
       title + "  " + std::to_string(card.type.stitches) + "-stitch punch card, " +
           std::to_string(card.motifRows) + " rows and 2 to join");
  Text(cr, sheet.left, 15, kTextSize,
       "sheet " + std::to_string(number) + " of " + std::to_string(count) + ": card rows " +
           std::to_string(sheet.firstRow + 1) + " to " + std::to_string(sheet.endRow) + " of " +
           std::to_string(card.rowNumbers.size()));
  Text(cr, right, 15, kTextSize, "print at 100 %", Align::kRight);

  cairo_save(cr);
  cairo_translate(cr, sheet.left, sheet.top);
  // The outline of this sheet's rows only; the holes on the joins show whole on both sheets.
  cairo_save(cr);
  cairo_rectangle(cr, -1, top, kCardWidth + 2, bottom - top);
  cairo_clip(cr);
  cairo_set_line_width(cr, kOutlineLine);
  for (std::size_t i = 0; i < card.outline.size(); ++i) {
    const CardPoint& p = card.outline[i];
    if (i == 0) {
      cairo_move_to(cr, p.x, p.y);
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (const CardHole& hole : card.holes) {
    if (hole.y < top || hole.y > bottom) continue;
    cairo_set_line_width(cr, kHoleLine);
    cairo_new_sub_path(cr);
    cairo_arc(cr, hole.x, hole.y, hole.diameter / 2, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    // The centre, where a hand punch's point goes.
    cairo_set_line_width(cr, 0.1);
    Line(cr, hole.x - kCentreArm, hole.y, hole.x + kCentreArm, hole.y);
    Line(cr, hole.x, hole.y - kCentreArm, hole.x, hole.y + kCentreArm);
  }
  for (int row = sheet.firstRow; row < sheet.endRow; ++row) {
    const double y = kFirstRowCentre + row * kRowPitch + kNumberSize * 0.36;
    Text(cr, -2, y, kNumberSize, std::to_string(card.rowNumbers[static_cast<std::size_t>(row)]),
         Align::kRight);
  }
  // Where the card goes on to the sheet before or after, or ends.
  for (double y : {top, bottom}) {
    AlignmentMark(cr, -10, y);
    AlignmentMark(cr, kCardWidth + 10, y);
  }
  cairo_restore(cr);

  // The card moves into the reader top first.
  const double arrowX = right + 10;
  const double arrowTop = kSheetTopMargin + 12;
  cairo_set_line_width(cr, 0.4);
  Line(cr, arrowX, arrowTop, arrowX, arrowTop + 30);
  cairo_move_to(cr, arrowX - 2, arrowTop + 4);
  cairo_line_to(cr, arrowX, arrowTop);
  cairo_line_to(cr, arrowX + 2, arrowTop + 4);
  cairo_stroke(cr);
  Text(cr, arrowX, arrowTop + 35, kTextSize, "feed", Align::kCentre);

  const double barY = sheetHeight - 12;
  cairo_set_line_width(cr, 0.3);
  Line(cr, sheet.left, barY, sheet.left + kScaleBarLength, barY);
  for (int mm = 0; mm <= kScaleBarLength; mm += 10)
    Line(cr, sheet.left + mm, barY - 2, sheet.left + mm, barY);
  Text(cr, sheet.left + kScaleBarLength + 3, barY, kTextSize, "50 mm: measure it to check the size");
  // The face: which end goes in first, and which side of the fabric shows what.
  Text(cr, sheet.left, barY + 6, kTextSize, kCardFaceText);
}

}  // namespace

bool WriteCardPdf(const PunchCard& card, const Paper& paper, const std::string& title, const ByteSink& out) {
  const double height = paper.height * 25.4;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create_for_stream(
      WriteToSink, const_cast<ByteSink*>(&out), paper.width * 72, paper.height * 72));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "VORTAN");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, (title + " punch card").c_str());
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
  cairo_scale(cr.get(), kPointsPerMm, kPointsPerMm);
  const std::vector<CardSheet> sheets = CardSheets(card, paper);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    DrawSheet(cr.get(), card, sheets[i], static_cast<int>(i) + 1, static_cast<int>(sheets.size()), title,
              height);
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vortan
