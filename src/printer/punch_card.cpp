#include "printer/punch_card.hpp"

#include <algorithm>
#include <cstdio>

namespace vortan {

namespace {

constexpr double kMmPerInch = 25.4;

// A number of mm as SVG text: at most three decimals, no trailing zeros.
std::string Mm(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string s = text;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::vector<CardPoint> Outline(double height) {
  const double w = kCardWidth;
  const double s = kCornerStep;
  // A card too short for the full-width band is stepped in along its length.
  if (height <= 2 * kCornerLength) return {{s, 0}, {w - s, 0}, {w - s, height}, {s, height}};
  const double a = kCornerLength;
  const double b = height - kCornerLength;
  return {{s, 0},          {w - s, 0},  {w - s, a}, {w, a}, {w, b}, {w - s, b},
          {w - s, height}, {s, height}, {s, b},     {0, b}, {0, a}, {s, a}};
}

}  // namespace

const CardType* CardWithStitches(int stitches) {
  for (const CardType* type : {&kCard24, &kCard18, &kCard12}) {
    if (type->stitches == stitches) return type;
  }
  return nullptr;
}

const CardType* CardForWidth(int width) {
  for (const CardType* type : {&kCard24, &kCard18, &kCard12}) {
    if (width > 0 && type->stitches % width == 0) return type;
  }
  return nullptr;
}

std::vector<int> WidthsThatFit(const CardType& type) {
  std::vector<int> widths;
  for (int w = 1; w <= type.stitches; ++w) {
    if (type.stitches % w == 0) widths.push_back(w);
  }
  return widths;
}

std::string WidthsText(const CardType& type) {
  const std::vector<int> widths = WidthsThatFit(type);
  std::string text;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) text += i + 1 == widths.size() ? " or " : ", ";
    text += std::to_string(widths[i]);
  }
  return text;
}

PunchCard BuildPunchCard(const Motif& motif, const CardType& type, int minRows) {
  PunchCard card{type};
  const int height = std::max(1, static_cast<int>(motif.size()));
  const int repeats = std::max(1, (std::max(minRows, 1) + height - 1) / height);
  card.motifRows = height * repeats;
  const int rows = card.motifRows + kOverlapRows;
  card.height = rows * kRowPitch;
  card.outline = Outline(card.height);
  const double firstColumn = (kCardWidth - (type.stitches - 1) * type.holePitch) / 2;
  for (int row = 0; row < rows; ++row) {
    const int motifRow = row % card.motifRows;
    card.rowNumbers.push_back(motifRow + 1);
    const double y = kFirstRowCentre + row * kRowPitch;
    const std::vector<bool> empty;
    const std::vector<bool>& cells =
        motif.empty() ? empty : motif[static_cast<std::size_t>(motifRow % height)];
    const int width = static_cast<int>(cells.size());
    for (int column = 0; width > 0 && column < type.stitches; ++column) {
      // Mirror order: the leftmost column carries the motif's last stitch.
      const int stitch = width - 1 - column % width;
      if (cells[static_cast<std::size_t>(stitch)])
        card.holes.push_back({firstColumn + column * type.holePitch, y, kPatternHole, HoleKind::kPattern});
    }
    card.holes.push_back({kFeedInset, y, kFeedHole, HoleKind::kFeed});
    card.holes.push_back({kCardWidth - kFeedInset, y, kFeedHole, HoleKind::kFeed});
    const double clip = kFirstClip + row * kRowPitch;
    if (clip < card.height) {
      card.holes.push_back({kClipInset, clip, kClipHole, HoleKind::kClip});
      card.holes.push_back({kCardWidth - kClipInset, clip, kClipHole, HoleKind::kClip});
    }
  }
  return card;
}

namespace {

std::string XmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string PunchCardSvg(const PunchCard& card, const std::string& designName) {
  const std::string height = Mm(card.height);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"" +
      Mm(kCardWidth) + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + Mm(kCardWidth) + " " + height +
      "\">\n"
      "<title>" +
      (designName.empty() ? "" : XmlText(designName) + ": ") + std::to_string(card.type.stitches) +
      "-stitch punch card, " + std::to_string(card.motifRows) +
      " rows</title>\n"
      // Red hairlines are the cut in common laser and craft cutter software.
      "<g id=\"cut\" inkscape:groupmode=\"layer\" inkscape:label=\"cut\" fill=\"none\" stroke=\"#ff0000\" "
      "stroke-width=\"0.1\">\n<path d=\"M";
  for (std::size_t i = 0; i < card.outline.size(); ++i) {
    svg += (i == 0 ? " " : " L ") + Mm(card.outline[i].x) + " " + Mm(card.outline[i].y);
  }
  svg += " Z\"/>\n";
  for (const CardHole& hole : card.holes) {
    svg +=
        "<circle cx=\"" + Mm(hole.x) + "\" cy=\"" + Mm(hole.y) + "\" r=\"" + Mm(hole.diameter / 2) + "\"/>\n";
  }
  svg +=
      "</g>\n"
      "<g id=\"numbers\" inkscape:groupmode=\"layer\" inkscape:label=\"row numbers\" fill=\"#0000ff\" "
      "font-family=\"sans-serif\" font-size=\"1.8\" text-anchor=\"middle\">\n";
  // Between the clip and the feed holes of the left side, clear of both.
  const double x = (kClipInset + kClipHole / 2 + kFeedInset - kFeedHole / 2) / 2;
  for (std::size_t row = 0; row < card.rowNumbers.size(); ++row) {
    const double y = kFirstRowCentre + static_cast<double>(row) * kRowPitch + 0.65;
    svg +=
        "<text x=\"" + Mm(x) + "\" y=\"" + Mm(y) + "\">" + std::to_string(card.rowNumbers[row]) + "</text>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

std::vector<CardSheet> CardSheets(const PunchCard& card, const Paper& paper) {
  const double sheetWidth = paper.width * kMmPerInch;
  const double sheetHeight = paper.height * kMmPerInch;
  const int rowsPerSheet =
      std::max(1, static_cast<int>((sheetHeight - kSheetTopMargin - kSheetBottomMargin) / kRowPitch));
  const int rows = static_cast<int>(card.rowNumbers.size());
  std::vector<CardSheet> sheets;
  for (int first = 0; first < rows; first += rowsPerSheet) {
    const int end = std::min(rows, first + rowsPerSheet);
    sheets.push_back({first, end, (sheetWidth - kCardWidth) / 2, kSheetTopMargin - first * kRowPitch});
  }
  return sheets;
}

}  // namespace vortan
