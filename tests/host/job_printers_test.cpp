#include "host/job_printers.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "host/console_font.hpp"
#include "support/png_file.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::TempFolder;

const Glyphs& Font() {
  const Glyphs& glyphs = ProcessGlyphs();
  return glyphs;
}

// A printout of one page and one of two pages.
const std::string kOnePage = "\x1B@\xDB\r\n";
const std::string kTwoPages = "\x1B@\xDB\r\n\f\xDB\r\n";

void PrintOut(PrinterSink& printer, const std::string& bytes) {
  printer.Write(bytes);
  printer.EndJob();
}

std::string PdfPages(const std::string& pdf) {
  const std::size_t at = pdf.find("/Count ");
  return at == std::string::npos ? "" : pdf.substr(at + 7, pdf.find('\n', at) - at - 7);
}

HostSettings SettingsIn(const TempFolder& folder, const std::string& printer) {
  HostSettings settings;
  settings.startFolder = folder.path();
  settings.printer = printer;
  return settings;
}

TEST(RenderingPrinterTest, EachPrintoutTakesTheNextFreePdfName) {
  TempFolder folder;
  folder.write("chart-2.pdf", "kept");
  auto printer = MakePrinterSink(SettingsIn(folder, folder.file("chart.pdf")), Font());
  PrintOut(*printer, kTwoPages);
  PrintOut(*printer, kOnePage);
  printer->EndJob();  // an empty printout writes nothing
  PrintOut(*printer, kOnePage);
  EXPECT_EQ(PdfPages(folder.read("chart.pdf")), "2");
  EXPECT_EQ(folder.read("chart-2.pdf"), "kept");
  EXPECT_EQ(PdfPages(folder.read("chart-3.pdf")), "1");
  EXPECT_EQ(PdfPages(folder.read("chart-4.pdf")), "1");
  EXPECT_FALSE(folder.exists("chart-5.pdf"));
}

TEST(RenderingPrinterTest, PngPrintoutsTakeANameForEveryPage) {
  TempFolder folder;
  folder.write("chart.png", "kept");
  RenderingPrinter printer(
      Font(), [&](int n) { return SeriesPath(folder.file("chart.png"), n); }, PageFormat::kPng, kLetterPaper,
      30);
  PrintOut(printer, kTwoPages);
  PrintOut(printer, kOnePage);
  EXPECT_EQ(folder.read("chart.png"), "kept");
  for (const char* name : {"chart-2.png", "chart-3.png", "chart-4.png"}) {
    const PageImage page = testing::ReadPng(folder.file(name));
    EXPECT_EQ(page.width, 255) << name;  // 8.5 inch at 30 dpi
  }
  EXPECT_FALSE(folder.exists("chart-5.png"));
}

TEST(RenderingPrinterTest, APrintoutLeftOpenIsRenderedAtTheEnd) {
  TempFolder folder;
  {
    auto printer = MakePrinterSink(SettingsIn(folder, folder.file("open.pdf")), Font());
    printer->Write(kOnePage);
  }
  EXPECT_EQ(PdfPages(folder.read("open.pdf")), "1");
}

TEST(RenderingPrinterTest, AFolderThatIsNotThereIsAPrinterError) {
  TempFolder folder;
  auto printer = MakePrinterSink(SettingsIn(folder, folder.file("missing/chart.pdf")), Font());
  printer->Write(kOnePage);
  try {
    printer->EndJob();
    FAIL() << "no error";
  } catch (const MachineError& error) {
    EXPECT_EQ(error.number, kDriveNotReady);
  }
}

TEST(DefaultPrinterTest, RawBytesToVortanPrnAndEachPrintoutToTheNextNumberedPdf) {
  TempFolder folder;
  folder.write("VORTAN.PRN", "earlier");
  folder.write("VORTAN-001.pdf", "kept");
  auto printer = MakePrinterSink(SettingsIn(folder, ""), Font());
  PrintOut(*printer, kTwoPages);
  PrintOut(*printer, kOnePage);
  EXPECT_EQ(folder.read("VORTAN.PRN"), "earlier" + kTwoPages + kOnePage);
  EXPECT_EQ(folder.read("VORTAN-001.pdf"), "kept");
  EXPECT_EQ(PdfPages(folder.read("VORTAN-002.pdf")), "2");
  EXPECT_EQ(PdfPages(folder.read("VORTAN-003.pdf")), "1");
}

TEST(DefaultPrinterTest, AFailedRawPrintoutIsNotRendered) {
  TempFolder folder;
  // VORTAN.PRN is a folder: the printer cannot be reached.
  std::filesystem::create_directory(folder.file("VORTAN.PRN"));
  auto printer = MakePrinterSink(SettingsIn(folder, ""), Font());
  EXPECT_THROW(printer->Write(kOnePage), MachineError);
  printer->EndJob();
  EXPECT_FALSE(folder.exists("VORTAN-001.pdf"));
}

// A stand-in for lp that keeps its arguments and its input beside itself.
std::string FakeLp(const TempFolder& folder, int status) {
  const std::string path = folder.file("lp");
  folder.write("lp", "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + folder.file("args") + "\"\ncat > \"" +
                         folder.file("input") + "\"\necho request id is knit-1\nexit " +
                         std::to_string(status) + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

TEST(QueuePrinterTest, SendsEachPrintoutRawToTheQueueWithoutAShell) {
  TempFolder folder;
  auto printer = MakePrinterSink(SettingsIn(folder, "lp:knit;touch hacked"), Font(), FakeLp(folder, 0));
  printer->Write(kOnePage);
  EXPECT_FALSE(folder.exists("input"));  // nothing goes before the printout ends
  printer->EndJob();
  EXPECT_EQ(folder.read("args"), "-d|knit;touch hacked|-o|raw|");
  EXPECT_EQ(folder.read("input"), kOnePage);
  EXPECT_FALSE(folder.exists("hacked"));

  // "lp:" alone is lp's default queue.
  auto fallback = MakePrinterSink(SettingsIn(folder, "lp:"), Font(), FakeLp(folder, 0));
  PrintOut(*fallback, kTwoPages);
  EXPECT_EQ(folder.read("args"), "-o|raw|");
  EXPECT_EQ(folder.read("input"), kTwoPages);
}

TEST(QueuePrinterTest, AMissingLpOrARefusedJobIsUnableToAccessThePrinter) {
  TempFolder folder;
  for (const std::string& program :
       {FakeLp(folder, 1), folder.file("no-such-lp"), std::string("no-such-lp")}) {
    QueuePrinter printer("knit", program);
    printer.Write(kOnePage);
    try {
      printer.EndJob();
      ADD_FAILURE() << program << ": no error";
    } catch (const MachineError& error) {
      EXPECT_EQ(error.number, kDeviceFault) << program;
    }
  }
  // An lp that never reads nor ends is given up: a time-out, which shows
  // the same message.
  folder.write("stuck", "#!/bin/sh\nexec sleep 30\n");
  chmod(folder.file("stuck").c_str(), 0755);
  QueuePrinter stuck("knit", folder.file("stuck"), 200);
  stuck.Write(std::string(1 << 20, 'x'));
  try {
    stuck.EndJob();
    ADD_FAILURE() << "no error";
  } catch (const MachineError& error) {
    EXPECT_EQ(error.number, kDeviceTimeout);
  }
}

TEST(HostSettingsTest, PrintQueueAndPaperFromTheEnvironment) {
  const auto lookup = [](const std::string& name) -> std::optional<std::string> {
    if (name == "VORTAN_PRINTER") return "lp:knit";
    if (name == "VORTAN_PAPER") return "A4";
    return std::nullopt;
  };
  const HostSettings settings = ReadHostSettings(lookup, "/home/knit");
  EXPECT_EQ(settings.printer, "lp:knit");
  EXPECT_EQ(settings.paper, "a4");
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// A motif of the width, a hole in its first cell.
std::vector<std::vector<bool>> Motif(int width) {
  std::vector<std::vector<bool>> motif(4, std::vector<bool>(static_cast<std::size_t>(width), false));
  motif[0][0] = true;
  return motif;
}

// The chart's files come first, then its card's, headed with the design's
// name; a chart no card takes says why, with the widths that fit.
TEST(RenderingPrinterTest, ThePlacesNameTheCardFilesOrWhyThereAreNone) {
  const struct {
    int width;
    std::vector<std::string> places;
    const char* note;
  } cases[] = {
      {4, {"rose.pdf", "rose-card.pdf", "rose-card.svg"}, ""},
      {60,
       {"rose.pdf"},
       "no card beside it: the chart is 60 stitches wide, and a card takes a motif 1, 2, 3, 4, 6, 8, 9, 12, "
       "18 or "
       "24 stitches wide"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    TempFolder folder;
    auto printer = MakePrinterSink(SettingsIn(folder, folder.file("rose.pdf")), Font());
    printer->Write(kOnePage);
    printer->AttachCard(Motif(c.width), "ROSE");
    printer->EndJob();
    std::vector<std::string> places;
    for (const std::string& name : c.places) places.push_back(folder.file(name));
    EXPECT_EQ(printer->JobPlaces(), places);
    EXPECT_EQ(printer->JobViewable(), std::vector<std::string>{folder.file("rose.pdf")}) << "the chart alone";
    EXPECT_EQ(printer->JobNote(), c.note);
    if (c.width == 4) {
      const std::string svg = folder.read("rose-card.svg");
      EXPECT_NE(svg.find("<title>ROSE: 24-stitch punch card, "), std::string::npos);
      // The cut layer holds only the outline and the holes.
      const std::string cut =
          svg.substr(svg.find("<g id=\"cut\""), svg.find("</g>") - svg.find("<g id=\"cut\""));
      EXPECT_EQ(cut.find("ROSE"), std::string::npos);
      EXPECT_EQ(cut.find("<text"), std::string::npos);
    }
    // The next printout, with no card asked for, has no note.
    printer->Write(kOnePage);
    printer->EndJob();
    EXPECT_EQ(printer->JobNote(), "");
  }
}

}  // namespace
}  // namespace vortan
