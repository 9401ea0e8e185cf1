#include "host/cli.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "files/picture_formats.hpp"
#include "host/install_layout.hpp"
#include "host/installed_machine.hpp"
#include "print/print_charts.hpp"
#include "support/png_file.hpp"
#include "support/run_vortan.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::RunIn;
using testing::RunResult;
using testing::RunVortan;

TEST(ParseCli, OptionsFirstThenTheTail) {
  const Result<CliOptions> parsed =
      ParseCli({"--headless", "--keys", "K\\R", "--text-dump", "t.txt", "L", "--keys"});
  ASSERT_TRUE(parsed);
  const CliOptions& o = *parsed;
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(o.typeAhead) << "keys come at a person's pace unless asked";
  EXPECT_EQ(o.keys, (std::vector<std::string>{"K", "\r"}));
  EXPECT_EQ(o.textDump, "t.txt");
  EXPECT_EQ(JoinTail(o.tail), "L --keys");
  const Result<CliOptions> ahead = ParseCli({"--headless", "--type-ahead"});
  ASSERT_TRUE(ahead);
  EXPECT_TRUE(ahead->typeAhead);
}

TEST(ParseCli, KeyFileWithoutItsLastLineEnd) {
  testing::TempFolder dir;
  dir.write("keys.txt", "K\\R\n");
  const Result<CliOptions> o = ParseCli({"--headless", "--keys-file", dir.file("keys.txt")});
  ASSERT_TRUE(o) << o.failure().text;
  EXPECT_EQ(o->keys, (std::vector<std::string>{"K", "\r"}));
}

TEST(ParseCli, RefusesUnknownAndIncompleteOptions) {
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--bogus"},
                                              {"--headless", "--keys"},
                                              {"--screenshot", "a.png"},
                                              {"--type-ahead"}}) {
    const Result<CliOptions> o = ParseCli(bad);
    EXPECT_FALSE(o) << bad[0];
    EXPECT_FALSE(o.failure().text.empty());
  }
}

TEST(ParseCli, RenderPrintTakesItsFilesResolutionAndPaper) {
  const Result<CliOptions> parsed =
      ParseCli({"--render-print", "in.prn", "out.PDF", "--dpi", "150", "--paper", "a4"});
  ASSERT_TRUE(parsed);
  const CliOptions& o = *parsed;
  EXPECT_EQ(o.renderInput, "in.prn");
  EXPECT_EQ(o.renderOutput, "out.PDF");
  EXPECT_EQ(o.dpi, 150);
  EXPECT_EQ(o.paper, "a4");
  const std::vector<std::vector<std::string>> bad = {
      {"--render-print", "in.prn"},
      {"--render-print", "in.prn", "out.jpg"},
      {"--render-print", "in.prn", "out.png", "--dpi", "9"},
      {"--render-print", "in.prn", "out.png", "--dpi", "1201"},
      {"--render-print", "in.prn", "out.png", "--dpi", "3x"},
      {"--render-print", "in.prn", "out.png", "--paper", "legal"},
      {"--render-print", "in.prn", "out.png", "WORD"},
      {"--dpi", "300"},
  };
  for (const auto& args : bad) {
    EXPECT_FALSE(ParseCli(args)) << args.back();
  }
}

TEST(VortanBinary, RenderPrintWritesAPngPerPageOrAPdf) {
  testing::TempFolder dir;
  // A block, a form feed, a block: two pages.
  dir.write("chart.prn", "\xDB\r\n\f\xDB\r\n");
  RunResult r = RunVortan(dir.path(), "", "--render-print chart.prn out.png --dpi 50");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, "");
  for (const char* name : {"out.png", "out-2.png"}) {
    const PageImage page = testing::ReadPng(dir.file(name));
    EXPECT_EQ(page.width, 425) << name;  // 8.5 inch at 50 dpi
    EXPECT_EQ(page.height, 550) << name;
  }
  EXPECT_FALSE(dir.exists("out-3.png"));
  r = RunVortan(dir.path(), "", "--render-print chart.prn out.pdf --paper a4");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(dir.read("out.pdf").find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);
}

TEST(VortanBinary, AMylarChartGoesToVortanPrnAndToANumberedPdf) {
  testing::TempFolder dir;
  dir.write("VORTAN-001.pdf", "kept");
  const RunResult r = RunVortan(dir.path(), "", "--headless --keys PM1");
  EXPECT_EQ(r.status, 0) << r.output;
  const std::string raw = dir.read("VORTAN.PRN");
  EXPECT_EQ(raw.rfind("\x1B@\x1BO", 0), 0u);
  EXPECT_EQ(dir.read("VORTAN-001.pdf"), "kept");
  // The heading and 150 rows of 5/72 inch run onto a second Letter page.
  const std::string pdf = dir.read("VORTAN-002.pdf");
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  EXPECT_NE(pdf.find("/Count 2\n"), std::string::npos);
}

TEST(VortanBinary, RenderPrintFailsInOneLine) {
  testing::TempFolder dir;
  dir.write("chart.prn", "\xDB");
  for (const char* args : {"--render-print missing.prn out.pdf", "--render-print . out.pdf",
                           "--render-print chart.prn no/such/folder/out.png"}) {
    const RunResult r = RunVortan(dir.path(), "", args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_EQ(r.output.rfind("vortan: cannot ", 0), 0u) << r.output;
  }
}

TEST(VortanBinary, UnknownOptionPrintsUsageAndFails) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "", "--bogus");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("usage: vortan"), std::string::npos);
}

TEST(VortanBinary, HelpListsTheBatchCommands) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "", "--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output.rfind("usage: vortan --help\n", 0), 0u);
  EXPECT_NE(r.output.find("vortan --convert IN OUT [--cell N] [--grid]"), std::string::npos);
}

// A format or a chart added to its table is in the usage without a word here.
TEST(ParseCli, TheUsageNamesThePictureFormatsAndTheChartsOfTheirTables) {
  struct List {
    std::string sentence;
    std::vector<std::string_view> names;
  };
  List formats{FormatNames(), {}};
  for (const PictureFormat& f : PictureFormats()) formats.names.push_back(f.name);
  List charts{BatchChartNames(), {}};
  for (const PrintEntry& e : PrintEntries()) {
    if (!e.batchName.empty()) charts.names.push_back(e.batchName);
  }
  for (const List& list : {formats, charts}) {
    EXPECT_NE(kUsage.find(list.sentence), std::string::npos) << list.sentence;
    for (const std::string_view name : list.names) {
      EXPECT_NE(list.sentence.find(name), std::string::npos) << name << " in " << list.sentence;
    }
  }
}

TEST(VortanBinary, MissingFontNamesThePackage) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "VORTAN_FONT_DIR=/nonexistent", "--headless");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("console-data"), std::string::npos);
}

TEST(VortanBinary, HeadlessRunWritesTheDumps) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(
      dir.path(), "", "--headless --keys K --text-dump t.txt --colour-dump c.txt --screenshot s.png");
  EXPECT_EQ(r.status, 0) << r.output;
  const std::string text = dir.read("t.txt");
  EXPECT_NE(text.find("<KEY LIST>"), std::string::npos);
  EXPECT_NE(text.find("Press any key to continue"), std::string::npos) << text;
  const std::string colours = dir.read("c.txt");
  EXPECT_EQ(colours.size(), 25U * 81U);
  EXPECT_EQ(dir.read("s.png").substr(1, 3), "PNG");
}

TEST(VortanBinary, HeadlessRunLoadsNoWindowOrPictureLibraries) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "LD_DEBUG=libs", "--headless --keys O");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("libz.so"), std::string::npos) << "the loader's report is there";
  EXPECT_EQ(r.output.find("libSDL2"), std::string::npos);
  EXPECT_EQ(r.output.find("vortan-window"), std::string::npos);
  EXPECT_EQ(r.output.find("libcairo"), std::string::npos) << "no picture was written";
}

TEST(VortanBinary, WithoutADisplayTheTextScreenGoesToTheTerminalAndEndedInputAnswers) {
  testing::TempFolder dir;
  dir.write("VORTAN20.DAT", "!BOGUSCMD\r\n");
  const RunResult r =
      RunIn(dir.path(),
            "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
            "-u VORTAN_DEBUG '" VORTAN_BINARY "' </dev/null");
  EXPECT_EQ(r.status, 1) << r.output;
  const std::string blanks(79, ' ');
  EXPECT_EQ(r.output, blanks + "\nUnknown auto file command on line 1 - press any key\n" + blanks +
                          "\nContinuing ...\nVGA or EGA (64K+) monitor needed! - press any key\n")
      << "each message in turn, each wait answered by the ended input, nothing from the window library";
}

TEST(VortanBinary, AWindowRunWithoutItsModuleSaysSo) {
  testing::TempFolder dir;
  const std::string copy = dir.file("vortan");
  std::filesystem::copy_file(VORTAN_BINARY, copy);
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  const RunResult r = RunIn(dir.path(), "./vortan </dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("vortan: cannot load the window: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("vortan-window.so"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// A fresh build keeps the manual beside the program, where the extras menu
// finds it from any folder; it is plain 80-column ASCII.
TEST(InstalledManual, TheBuiltProgramShowsItsManualFromAnEmptyFolder) {
  testing::TempFolder folder;
  const RunResult r = RunVortan(folder.path(), "", "--headless --keys XR --text-dump screen.txt");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(folder.read("screen.txt").substr(0, 44), "                          VORTAN USER MANUAL");

  const std::string binary = VORTAN_BINARY;
  std::ifstream manual(binary.substr(0, binary.rfind('/')) + "/VEZUDERA.ROD", std::ios::binary);
  std::string line;
  int lines = 0;
  while (std::getline(manual, line)) {
    ++lines;
    EXPECT_LE(line.size(), 80U) << lines;
    for (char c : line) EXPECT_TRUE(c >= 32 && c < 127) << lines;
  }
  EXPECT_GT(lines, 100);
}

TEST(InstalledManual, OnlyAPlainNameIsLookedForInTheInstallFolder) {
  testing::TempFolder installed;
  installed.write("vezudera.rod", "text");
  std::filesystem::create_directory(installed.file("SUB"));
  installed.write("SUB/INNER.TXT", "inner");
  MemoryPrinter printer;
  InstalledMachine machine({installed.path()}, HostSettings{installed.path(), {}, ""}, printer);
  EXPECT_EQ(machine.InstalledText("VEZUDERA.ROD"), "text");
  for (const char* name : {"SUB\\INNER.TXT", "SUB/INNER.TXT", "..\\VEZUDERA.ROD", "MISSING.ROD", "SUB"}) {
    try {
      machine.InstalledText(name);
      ADD_FAILURE() << name;
    } catch (const MachineError& e) {
      EXPECT_EQ(e.number, kFileNotFound) << name;
    }
  }
  InstalledMachine none({}, HostSettings{installed.path(), {}, ""}, printer);
  EXPECT_THROW(none.InstalledText("VEZUDERA.ROD"), MachineError);
}

TEST(InstalledManual, BesideTheProgramComesFirstThenTheSharedFolder) {
  testing::TempFolder prefix;
  std::filesystem::create_directories(prefix.file("bin"));
  std::filesystem::create_directories(prefix.file("share/vortan"));
  prefix.write("share/vortan/VEZUDERA.ROD", "installed");
  const std::vector<std::string> folders = DataFolders(prefix.file("bin"));
  EXPECT_EQ(folders, (std::vector<std::string>{prefix.file("bin"), prefix.file("share/vortan")}));
  EXPECT_EQ(ModuleFolders("/usr/bin"), (std::vector<std::string>{"/usr/bin", "/usr/lib/vortan"}));
  EXPECT_TRUE(DataFolders("").empty());
  MemoryPrinter printer;
  InstalledMachine installed(folders, HostSettings{prefix.path(), {}, ""}, printer);
  EXPECT_EQ(installed.InstalledText("vezudera.rod"), "installed");
  prefix.write("bin/VEZUDERA.ROD", "built");
  EXPECT_EQ(installed.InstalledText("VEZUDERA.ROD"), "built");
}

}  // namespace
}  // namespace vortan
