// A punch card chart printed to a PDF destination brings its card along.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "support/run_vortan.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::RunVortan;
using testing::Session;
using testing::TempFolder;

// Topmarker, the fore colour painted under it, three stitches right and
// three rows down, Endmarker: a block of 4 x 4; then its punch card chart.
constexpr const char* kPunchBlock = "--headless --keys 'T5666222EPP'";

int PatternHoles(const std::string& svg) {
  int holes = 0;
  for (std::size_t at = svg.find("r=\"1.75\""); at != std::string::npos;
       at = svg.find("r=\"1.75\"", at + 1)) {
    const std::size_t cx = svg.rfind("cx=\"", at) + 4;
    const double x = std::stod(svg.substr(cx));
    if (x > 17 && x < 125) ++holes;
  }
  return holes;
}

TEST(CardBesideChart, APdfPrintoutOfAPunchChartWritesItsCardBeside) {
  TempFolder dir;
  ASSERT_EQ(RunVortan(dir.path(), "VORTAN_PRINTER=" + dir.file("x.pdf"), kPunchBlock).status, 0);
  EXPECT_EQ(dir.read("x.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(dir.read("x-card.pdf").substr(0, 5), "%PDF-");
  // The one painted cell is the block's top row, stitch 1: row 4 of the
  // loop of 36, so on card rows 4, 8, ... 36, six times across.
  const std::string svg = dir.read("x-card.svg");
  EXPECT_NE(svg.find("height=\"190mm\""), std::string::npos);
  EXPECT_EQ(PatternHoles(svg), 9 * 6);
  EXPECT_NE(svg.find("<circle cx=\"32.75\" cy=\"17.5\" r=\"1.75\"/>"), std::string::npos);

  // The default destination: the card beside VORTAN-001.pdf, and the raw
  // bytes exactly those the printer gets without a card.
  TempFolder plain;
  ASSERT_EQ(RunVortan(plain.path(), "", kPunchBlock).status, 0);
  EXPECT_TRUE(plain.exists("VORTAN-001.pdf"));
  EXPECT_EQ(plain.read("VORTAN-001-card.svg"), svg);
  EXPECT_EQ(plain.read("VORTAN-001-card.pdf").substr(0, 5), "%PDF-");
  Session s;
  s.start();
  s.type("T5666222EPP").run();
  EXPECT_EQ(plain.read("VORTAN.PRN"), s.printer().bytes());

  // A section is 60 stitches wide: no card takes it.
  TempFolder section;
  ASSERT_EQ(RunVortan(section.path(), "", "--headless --keys 'PP1N'").status, 0);
  EXPECT_TRUE(section.exists("VORTAN-001.pdf"));
  EXPECT_FALSE(section.exists("VORTAN-001-card.pdf"));
  EXPECT_FALSE(section.exists("VORTAN-001-card.svg"));
}

#ifndef _WIN32
// The setting decides whether a finished chart opens in the system's viewer:
// the chart's PDF only, never the printer's bytes or the card's files. A
// headless start opens none unless it says 1.
TEST(CardBesideChart, TheChartAloneOpensInTheViewerWhenTheSettingSaysSo) {
  for (const char* setting : {"1", "0", ""}) {
    SCOPED_TRACE(setting);
    TempFolder dir;
    std::filesystem::create_directory(dir.file("bin"));
    dir.write("bin/xdg-open", "#!/bin/sh\necho \"$#:$1\" >> '" + dir.file("opened") + "'\n");
    std::filesystem::permissions(dir.file("bin/xdg-open"), std::filesystem::perms::owner_all);
    const std::string env = "PATH='" + dir.file("bin") + "':\"$PATH\" VORTAN_OPEN_PRINTOUTS=" + setting;
    ASSERT_EQ(RunVortan(dir.path(), env, kPunchBlock).status, 0);
    ASSERT_TRUE(dir.exists("VORTAN-001-card.pdf"));
    if (std::string(setting) == "1") {
      // The viewer is not waited for: give it a moment.
      for (int i = 0; i < 100 && !dir.exists("opened"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ASSERT_TRUE(dir.exists("opened"));
      EXPECT_EQ(dir.read("opened"), "1:" + dir.file("VORTAN-001.pdf") + "\n");
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_FALSE(dir.exists("opened"));
    }
  }
}

// On a terminal the printout's line names its folder from the home folder,
// and the card files, or says why there is no card.
TEST(CardBesideChart, TheTerminalLineNamesTheFolderAndTheCardFilesOrWhyNone) {
  const struct {
    const char* keys;
    std::vector<std::string> lines;
  } cases[] = {
      {"T5666222EPP", {"Printed to knit/VORTAN-001.pdf, knit/VORTAN-001-card.pdf, knit/VORTAN-001-card.svg"}},
      {"PP1N",
       {"Printed to knit/VORTAN-001.pdf",
        "no card beside it: the chart is 60 stitches wide, and a card takes a motif 1, 2, 3, 4, 6, 8, 9, 12, "
        "18 "
        "or 24 stitches wide"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempFolder home;
    std::filesystem::create_directory(home.file("knit"));
    // The program's standard output a terminal, as script gives it one.
    home.write("knit/run.sh", std::string("HOME='") + home.path() +
                                  "' '" VORTAN_BINARY "' --headless --keys '" + c.keys + "'\n");
    const testing::RunResult r = testing::RunIn(home.file("knit"), "script -qec 'sh run.sh' /dev/null");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const std::string& line : c.lines)
      EXPECT_NE(r.output.find(line + "\r\n"), std::string::npos) << r.output;
  }
}
#endif

}  // namespace
}  // namespace vortan
