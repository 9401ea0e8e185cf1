#include "printer/punch_card.hpp"

#include <gtest/gtest.h>

#include "card_figures.hpp"
#include "printer/card_pdf.hpp"
#include "support/session.hpp"
#include "support/svg_text.hpp"

namespace vortan::test {
namespace {

constexpr double kMmTolerance = 0.05;

// Five rows of 4 stitches, no two alike and none the mirror of another.
const Motif kMotif = {
    {true, false, false, false},  {true, true, false, false}, {false, true, false, true},
    {false, false, false, false}, {true, true, true, false},
};

TEST(PunchCardSvg, OutlineAndEveryHoleReadBackAtTheCardsFigures) {
  // The 4-stitch motif repeats 6 times across and, 5 rows high, 8 times
  // down to reach the 36 rows the reader needs.
  const PunchCard card = BuildPunchCard(kMotif, kCard24, 36);
  ASSERT_EQ(card.motifRows, 40);
  const std::string svg = PunchCardSvg(card);
  EXPECT_NE(svg.find(R"(width="142mm" height="210mm" viewBox="0 0 142 210")"), std::string::npos);

  const std::size_t cut = svg.find(R"(<g id="cut" inkscape:groupmode="layer")");
  const std::size_t numbers = svg.find(R"(<g id="numbers" inkscape:groupmode="layer")");
  ASSERT_NE(cut, std::string::npos);
  ASSERT_NE(numbers, std::string::npos);
  const std::string cutLayer = svg.substr(cut, numbers - cut);

  const std::vector<double> outline =
      testing::NumbersIn(testing::SvgAttribute(testing::SvgElements(cutLayer, "path").at(0), "d"));
  const std::vector<double> corners = {2,   0,   140, 0,   140, 22,  142, 22,  142, 188, 140, 188,
                                       140, 210, 2,   210, 2,   188, 0,   188, 0,   22,  2,   22};
  ASSERT_EQ(outline.size(), corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_NEAR(outline[i], corners[i], kMmTolerance) << i;

  std::vector<Circle> circles;
  for (const std::string& e : testing::SvgElements(cutLayer, "circle")) {
    circles.push_back({std::stod(testing::SvgAttribute(e, "cx")), std::stod(testing::SvgAttribute(e, "cy")),
                       std::stod(testing::SvgAttribute(e, "r"))});
  }
  std::sort(circles.begin(), circles.end());
  const std::vector<Circle> expected = HandWorkedHoles(kMotif, 40);
  ASSERT_EQ(circles.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(circles[i].x, expected[i].x, kMmTolerance) << i;
    EXPECT_NEAR(circles[i].y, expected[i].y, kMmTolerance) << i;
    EXPECT_NEAR(circles[i].r, expected[i].r, kMmTolerance) << i;
  }
  // The row numbers: 1 to 40, then 1 and 2 on the overlap.
  const std::string numberLayer = svg.substr(numbers);
  EXPECT_NE(numberLayer.find(">40</text>\n<text x=\"10.25\" y=\"203.15\">1</text>"), std::string::npos);
}

TEST(PunchCardSvg, EachCardCentresItsHolesAndRefusesNothingItCannotRepeat) {
  const struct {
    const CardType* type;
    double firstCentre;
    std::vector<int> widths;
  } cases[] = {
      {&kCard24, 19.25, {1, 2, 3, 4, 6, 8, 12, 24}},
      {&kCard18, 20.0, {1, 2, 3, 6, 9, 18}},
      {&kCard12, 21.5, {1, 2, 3, 4, 6, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type->stitches);
    EXPECT_EQ(WidthsThatFit(*c.type), c.widths);
    const Motif full(1, std::vector<bool>(static_cast<std::size_t>(c.type->stitches), true));
    const PunchCard card = BuildPunchCard(full, *c.type, 36);
    std::vector<double> xs;
    for (const CardHole& hole : card.holes)
      if (hole.kind == HoleKind::kPattern && hole.y == 2.5) xs.push_back(hole.x);
    ASSERT_EQ(xs.size(), static_cast<std::size_t>(c.type->stitches));
    EXPECT_NEAR(xs.front(), c.firstCentre, 1e-9);
    EXPECT_NEAR(xs.back(), 142 - c.firstCentre, 1e-9);
  }
  EXPECT_EQ(CardForWidth(8), &kCard24);
  EXPECT_EQ(CardForWidth(9), &kCard18);
  EXPECT_EQ(CardForWidth(5), nullptr);
  EXPECT_EQ(CardForWidth(30), nullptr);
}

// Where a drawn line crosses a scan, in mm: the middle of the first dark run
// met going from `from` in steps of `step` pixels, within `reach` mm.
double Crossing(const Gray& g, double fromX, double fromY, int dx, int dy, double reach, double pxPerMm) {
  int x = static_cast<int>(std::lround(fromX * pxPerMm));
  int y = static_cast<int>(std::lround(fromY * pxPerMm));
  const int steps = static_cast<int>(reach * pxPerMm);
  for (int i = 0; i < steps; ++i, x += dx, y += dy) {
    if (!g.dark(x, y)) continue;
    int end = 0;
    while (g.dark(x + dx * (end + 1), y + dy * (end + 1))) ++end;
    return (dx != 0 ? x + dx * end / 2.0 : y + dy * end / 2.0) / pxPerMm;
  }
  return NAN;
}

TEST(PunchCardPdf, SheetsAt600DpiMeasureTheCardsFigures) {
  testing::TempFolder dir;
  // 120 rows that each say which they are: one hole, a row's own stitch.
  Motif motif;
  for (int row = 0; row < 120; ++row) {
    std::vector<bool> cells(24, false);
    cells[static_cast<std::size_t>(row % 24)] = true;
    cells[static_cast<std::size_t>(row / 24 + 7)] = true;
    motif.push_back(cells);
  }
  const PunchCard card = BuildPunchCard(motif, kCard24, 36);
  ASSERT_EQ(card.motifRows, 120);
  // 122 rows of 5 mm are 610 mm: three Letter sheets of 46, 46 and 30 rows.
  const std::vector<CardSheet> sheets = CardSheets(card, kLetterPaper);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].endRow, 46);
  EXPECT_EQ(sheets[1].firstRow, 46);
  EXPECT_EQ(sheets[2].endRow, 122);
  std::string pdf;
  ASSERT_TRUE(WriteCardPdf(card, kLetterPaper, "TEST", [&pdf](std::string_view b) {
    pdf.append(b);
    return true;
  }));
  dir.write("card.pdf", pdf);
  const std::vector<Circle> all = HandWorkedHoles(motif, 120);
  constexpr int kDpi = 600;
  const double px = kDpi / 25.4;
  const double sheetLeft = (215.9 - 142) / 2;
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE("sheet " + std::to_string(page));
    const Gray g = RenderPdfPage(dir.file("card.pdf"), page, kDpi);
    ASSERT_EQ(g.width, 5100);
    const CardSheet& sheet = sheets[static_cast<std::size_t>(page - 1)];
    const double top = sheet.firstRow * 5.0;
    // The card's sides, measured on a row boundary of the full-width band.
    const double scanY = 22 + (page == 1 ? 30 : 20);
    const double left = Crossing(g, sheetLeft - 1.5, scanY, 1, 0, 3, px);
    const double right = Crossing(g, sheetLeft + 143.5, scanY, -1, 0, 3, px);
    EXPECT_NEAR(right - left, 142.0, kMmTolerance);
    // The card's top edge on the first sheet; the others go on from a cut.
    const double origin = 22 - top;
    if (page == 1) {
      EXPECT_NEAR(Crossing(g, left + 71, 20.5, 0, 1, 3, px), origin, kMmTolerance);
    }
    std::size_t measured = 0;
    for (const Circle& hole : all) {
      if (hole.y < top || hole.y > sheet.endRow * 5.0) continue;
      const double cx = left + hole.x;
      const double cy = origin + hole.y;
      const double east = Crossing(g, cx + 1.0, cy, 1, 0, 1.2, px);
      const double west = Crossing(g, cx - 1.0, cy, -1, 0, 1.2, px);
      const double south = Crossing(g, cx, cy + 1.0, 0, 1, 1.2, px);
      const double north = Crossing(g, cx, cy - 1.0, 0, -1, 1.2, px);
      ASSERT_NEAR((east + west) / 2, cx, kMmTolerance) << hole.x << "," << hole.y;
      ASSERT_NEAR((south + north) / 2, cy, kMmTolerance) << hole.x << "," << hole.y;
      ASSERT_NEAR(east - west, 2 * hole.r, kMmTolerance) << hole.x << "," << hole.y;
      ++measured;
    }
    EXPECT_GT(measured, 100u);
    // Unpunched places stay blank: every pattern place of the sheet's rows.
    for (int row = sheet.firstRow; row < sheet.endRow; ++row) {
      for (int column = 0; column < 24; ++column) {
        const double x = 19.25 + 4.5 * column;
        const double y = 2.5 + 5.0 * row;
        const bool hole =
            std::any_of(all.begin(), all.end(), [&](const Circle& c) { return c.x == x && c.y == y; });
        EXPECT_EQ(!std::isnan(Crossing(g, left + x + 1.0, origin + y, 1, 0, 1.2, px)), hole)
            << row << "," << column;
      }
    }
  }
}

}  // namespace
}  // namespace vortan::test
