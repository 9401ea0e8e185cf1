#include "printer/page_output.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "page_blobs.hpp"
#include "support/png_file.hpp"
#include "support/session.hpp"

namespace vortan::test {
namespace {

using testing::ReadPng;
using testing::TempFolder;

ByteSink ToFile(std::ofstream& out) {
  return [&out](std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
  };
}

// Dots in both bit-image densities and text, on two lines.
const std::string kSample = std::string("\xDB \x1BK\x03", 5) + std::string(1, '\0') + "\x80\x01\x80\r\n" +
                            "\x1BL\x02" + std::string(1, '\0') + "\xFF\x81";

void ExpectSameBlobs(const std::vector<Blob>& actual, const std::vector<Blob>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1.0) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1.0) << i;
  }
}

TEST(PageOutputTest, PdfPagesAreTrueSize) {
  TempFolder folder;
  const std::string path = folder.file("chart.pdf");
  {
    std::ofstream out(path, std::ios::binary);
    ASSERT_TRUE(WritePdf(Print(kSample + "\f\xDB", kLetterPaper), kLetterPaper, ToFile(out)));
  }
  const std::string pdf = folder.read("chart.pdf");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  EXPECT_NE(pdf.find("/Count 2\n"), std::string::npos);

  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  // The first page drawn by another program at 600 dpi, cut to the test sheet.
  const std::string command = "pdftoppm -r 600 -f 1 -l 1 -singlefile -png -x 0 -y 0 -W 1800 -H 1200 '" +
                              path + "' '" + folder.file("drawn") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const PageImage drawn = ReadPng(folder.file("drawn.png"));
  ASSERT_EQ(drawn.width, 1800);
  ExpectSameBlobs(FindBlobs(drawn), FindBlobs(Picture(kSample)));
}

TEST(PageOutputTest, PngHoldsThePageAndItsResolution) {
  TempFolder folder;
  const std::string path = folder.file("chart.png");
  {
    std::ofstream out(path, std::ios::binary);
    ASSERT_TRUE(WritePagePng(Print(kSample).at(0), kTestPaper, kTestDpi, ToFile(out)));
  }
  const PageImage read = ReadPng(path);
  const PageImage expected = Picture(kSample);
  ASSERT_EQ(read.width, 1800);
  ASSERT_EQ(read.height, 1200);
  EXPECT_TRUE(read.pixels == expected.pixels);
  // 600 dots per inch are 23622 per metre, after the header chunk.
  const std::string png = folder.read("chart.png");
  EXPECT_EQ(png.substr(37, 4), "pHYs");
  EXPECT_EQ(png.substr(41, 9), std::string("\0\0\x5C\x46\0\0\x5C\x46\x01", 9));
  EXPECT_FALSE(WritePagePng(Print("").at(0), kTestPaper, 50, [](std::string_view) { return false; }));
}

TEST(PageOutputTest, FileNamesOfASeries) {
  EXPECT_EQ(SeriesPath("out/CHART.png", 1), "out/CHART.png");
  EXPECT_EQ(SeriesPath("out/CHART.png", 3), "out/CHART-3.png");
  EXPECT_EQ(SeriesPath("my.charts/CHART", 2), "my.charts/CHART-2");
  EXPECT_EQ(PageFormatOf("A.PDF"), PageFormat::kPdf);
  EXPECT_EQ(PageFormatOf("a.png"), PageFormat::kPng);
  EXPECT_EQ(PageFormatOf("a.prn"), std::nullopt);
  EXPECT_EQ(PageFormatOf("pdf"), std::nullopt);
}

}  // namespace
}  // namespace vortan::test
