#include "host/cli.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/picture_fixtures.hpp"
#include "files/picture_formats.hpp"
#include "host/install_layout.hpp"
#include "host/installed_machine.hpp"
#include "print/print_charts.hpp"
#include "program/pattern_design.hpp"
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

TEST(ParseCli, NoWordsIsTheWindowWithItsDefaults) {
  const Result<CliOptions> parsed = ParseCli({});
  ASSERT_TRUE(parsed);
  EXPECT_FALSE(parsed->headless || parsed->convert || parsed->print || parsed->card || parsed->floats ||
               parsed->preview || parsed->help || parsed->version || parsed->paperGiven);
  EXPECT_TRUE(parsed->openFile.empty() && parsed->tail.empty() && parsed->renderOutput.empty());
  EXPECT_EQ(parsed->mode, 'M');
  EXPECT_EQ(parsed->fore, -1);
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

// Each batch command's values land in its own fields; a shared option such
// as --fore means the card's colour for --card.
TEST(ParseCli, BatchCommandsTakeTheirValues) {
  const Result<CliOptions> card =
      ParseCli({"--card", "ROSE.KD", "c.SVG", "--fore", "3", "--rows", "2-9", "--stitches", "12",
                "--min-rows", "40", "--width", "6", "--paper", "a4"});
  ASSERT_TRUE(card) << card.failure().text;
  EXPECT_TRUE(card->card);
  EXPECT_EQ(card->convertIn, "ROSE.KD");
  EXPECT_EQ(card->convertOut, "c.SVG");
  EXPECT_EQ(card->cardFore, 3);
  EXPECT_EQ(card->fore, -1);
  EXPECT_EQ(card->cardFirstRow, 2);
  EXPECT_EQ(card->cardLastRow, 9);
  EXPECT_EQ(card->cardStitches, 12);
  EXPECT_EQ(card->cardMinRows, 40);
  EXPECT_EQ(card->cardWidth, 6);
  EXPECT_TRUE(card->paperGiven);
  const Result<CliOptions> print =
      ParseCli({"--print", "ROSE.KD", "drawing", "o.prn", "--mode", "r", "--section", "2", "--margin", "7"});
  ASSERT_TRUE(print) << print.failure().text;
  EXPECT_TRUE(print->print);
  EXPECT_EQ(print->printChart, "drawing");
  EXPECT_EQ(print->mode, 'R');
  EXPECT_EQ(print->section, 2);
  EXPECT_EQ(print->margin, 7);
  EXPECT_FALSE(print->paperGiven) << "VORTAN_PAPER decides";
  const Result<CliOptions> convert =
      ParseCli({"--convert", "a.png", "b.kd", "--colours", "0,15", "--fore", "0", "--back", "15", "--grid"});
  ASSERT_TRUE(convert) << convert.failure().text;
  EXPECT_TRUE(convert->convert);
  EXPECT_EQ(convert->colours, 0x8001);
  EXPECT_EQ(convert->fore, 0);
  EXPECT_EQ(convert->back, 15);
  EXPECT_TRUE(convert->grid);
}

// --stitches and --rows mean one thing to --card and another to --floats
// and --preview; each takes its own values into its own fields.
TEST(ParseCli, FloatsAndPreviewTakeTheirValues) {
  const Result<CliOptions> floats = ParseCli({"--floats", "TILE.KD", "--max", "10", "--stitches", "30"});
  ASSERT_TRUE(floats) << floats.failure().text;
  EXPECT_TRUE(floats->floats);
  EXPECT_EQ(floats->convertIn, "TILE.KD");
  EXPECT_EQ(floats->floatMax, 10);
  EXPECT_EQ(floats->floatStitches, 30);
  EXPECT_EQ(floats->cardStitches, 24) << "the card's stitches stay";
  const Result<CliOptions> preview = ParseCli(
      {"--preview", "A.KD", "B.KD", "out.PDF", "--needles", "100", "--rows", "500", "--gauge", "28,36"});
  ASSERT_TRUE(preview) << preview.failure().text;
  EXPECT_TRUE(preview->preview);
  EXPECT_EQ(preview->previewDesigns, (std::vector<std::string>{"A.KD", "B.KD"}));
  EXPECT_EQ(preview->convertOut, "out.PDF");
  EXPECT_EQ(preview->previewNeedles, 100);
  EXPECT_EQ(preview->previewRows, 500);
  EXPECT_EQ(preview->gaugeStitches, 28);
  EXPECT_EQ(preview->gaugeRows, 36);
  EXPECT_EQ(preview->cardFirstRow, 0) << "the card's rows stay";
}

TEST(ParseCli, KeysAndKeyFilesKeepTheirOrder) {
  testing::TempFolder dir;
  dir.write("keys.txt", "B");
  const Result<CliOptions> o =
      ParseCli({"--headless", "--keys", "A", "--keys-file", dir.file("keys.txt"), "--keys", "C"});
  ASSERT_TRUE(o) << o.failure().text;
  EXPECT_EQ(o->keys, (std::vector<std::string>{"A", "B", "C"}));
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

// Every refusal of the command line is one line that names the option, the
// value given and why, with the range a number takes; nothing is written.
TEST(VortanBinary, AnOptionErrorIsOneLineNamingTheOptionValueAndReason) {
  testing::TempFolder dir;
  dir.write("ROSE.KD", testing::PatternDesign());
  const struct {
    const char* args;
    const char* line;
  } cases[] = {
      {"--bogus", "--bogus: not an option"},
      {"--headless --bogus L", "--bogus: not an option"},
      {"--card ROSE.KD c.svg --min-rows 1001", "--min-rows 1001: takes 1 to 1000"},
      {"--card ROSE.KD c.svg --min-rows x", "--min-rows x: takes 1 to 1000"},
      {"--card ROSE.KD c.svg --stitches 20", "--stitches 20: takes 24, 18 or 12"},
      {"--card ROSE.KD c.svg --width 181", "--width 181: takes 1 to 180"},
      {"--card ROSE.KD c.svg --rows 9-200",
       "--rows 9-200: takes FIRST-LAST, rows 1 to 180 with FIRST not above LAST"},
      {"--card ROSE.KD c.png", "--card c.png: writes a .pdf or a .svg file"},
      {"--card ROSE.KD c.svg --cell 4", "--cell 4: does not go with --card"},
      {"--print ROSE.KD colour x.prn --margin 100", "--margin 100: takes 0 to 99"},
      {"--print ROSE.KD colour x.png --dpi 9", "--dpi 9: takes 10 to 1200"},
      {"--print ROSE.KD colour x.prn --margin", "--margin: needs N"},
      {"--print ROSE.KD colour", "--print ROSE.KD colour: needs DESIGN, CHART and OUT"},
      {"--convert ROSE.KD x.png --cell -1", "--cell -1: takes 1 to 32"},
      {"--convert ROSE.KD x.kd --colours 1,,2",
       "--colours 1,,2: takes colours 0 to 15 with commas between, as 0,15"},
      {"--convert ROSE.KD x.kd --print ROSE.KD colour x.pdf",
       "--print ROSE.KD colour x.pdf: does not go with --convert"},
      {"--convert ROSE.KD x.kd EXTRA", "EXTRA: not an option of --convert"},
      {"--render-print a.prn out.pdf --paper legal", "--paper legal: takes letter or a4"},
      {"--render-print a.prn out.pdf --open ROSE.KD", "--open ROSE.KD: does not go with --render-print"},
      {"--dpi 300", "--dpi 300: goes with --render-print or --print"},
      {"--grid", "--grid: goes with --convert"},
      {"--keys K", "--keys K: goes with --headless"},
      {"--headless --keys-file none.txt", "--keys-file none.txt: cannot be read"},
      {"--floats ROSE.KD --max 1", "--max 1: takes 2 to 24"},
      {"--floats ROSE.KD --stitches 200", "--stitches 200: takes 1 to 180"},
      {"--floats ROSE.KD --needles 3", "--needles 3: does not go with --floats"},
      {"--preview ROSE.KD", "--preview ROSE.KD: needs DESIGN and OUT"},
      {"--preview ROSE.KD ROSE.KD out.txt", "--preview out.txt: writes a .png or a .pdf file"},
      {"--preview ROSE.KD out.pdf --gauge 30", "--gauge 30: takes STITCHES,ROWS, each 1 to 999"},
      {"--preview ROSE.KD out.pdf --rows 2-9", "--rows 2-9: takes 1 to 999"},
      {"--preview ROSE.KD out.pdf --needles 641", "--needles 641: takes 1 to 640"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunVortan(dir.path(), "", c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.output, "vortan: " + std::string(c.line) + " (see vortan --help)\n") << c.args;
  }
  for (const char* made : {"c.svg", "c.png", "x.prn", "x.png", "x.kd", "out.pdf"})
    EXPECT_FALSE(dir.exists(made));
}

TEST(VortanBinary, VersionNamesTheLicence) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "", "--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output.rfind("vortan " VORTAN_VERSION "\n", 0), 0u) << r.output;
  EXPECT_NE(r.output.find("GPL-3.0-or-later"), std::string::npos) << r.output;
}

TEST(VortanBinary, HelpListsTheBatchCommands) {
  testing::TempFolder dir;
  const RunResult r = RunVortan(dir.path(), "", "--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output.rfind("usage: vortan --help | --version\n", 0), 0u);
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
  EXPECT_EQ(r.output.find("libjpeg"), std::string::npos) << "no picture was read";
  EXPECT_EQ(r.output.find("libstb"), std::string::npos);
  EXPECT_EQ(r.output.find("vortan-readers"), std::string::npos);
}

// The readers come with the first picture read, and only then.
TEST(VortanBinary, APictureReadLoadsTheReadersAndAProgramWithoutThemSaysSo) {
  testing::TempFolder dir;
  dir.write("leaf.jpg", testing::Jpeg(40, 30, [](int x, int) { return x < 20 ? 0xFF0000AAu : 0xFFFFFFFFu; }));
  RunResult r = RunVortan(dir.path(), "LD_DEBUG=libs", "--convert leaf.jpg leaf.kd");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("vortan-readers.so"), std::string::npos);
  EXPECT_NE(r.output.find("libjpeg"), std::string::npos);
  EXPECT_EQ(dir.read("leaf.kd").size(), 32U + 32400U);

  const std::string copy = dir.file("vortan");
  std::filesystem::copy_file(VORTAN_BINARY, copy);
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  r = RunIn(dir.path(), "./vortan --convert leaf.jpg other.kd </dev/null");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("vortan: cannot load the picture readers: "), std::string::npos) << r.output;
  EXPECT_FALSE(dir.exists("other.kd"));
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

// Each build ships the shared text and the section of its own system.
TEST(InstalledManual, TheBuiltManualEndsWithTheSectionOfItsSystem) {
  const std::string binary = VORTAN_BINARY;
  std::ifstream in(binary.substr(0, binary.rfind('/')) + "/VEZUDERA.ROD", std::ios::binary);
  const std::string manual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(manual.find("15. On this system"), std::string::npos) << "the contents name it";
  EXPECT_NE(manual.find("14. MESSAGES"), std::string::npos) << "the shared text is there";
#ifdef _WIN32
  const char* own[] = {
      "15. ON THIS SYSTEM: WINDOWS", "Documents\\VORTAN", "%LOCALAPPDATA%\\vortan", "lp:NAME", "-setup.exe",
      "THIRD-PARTY-NOTICES.txt"};
  const char* other[] = {"15. ON THIS SYSTEM: LINUX", "/dev/usb/lp0", "~/.local/state", "./scripts/start.sh"};
#else
  const char* own[] = {"15. ON THIS SYSTEM: LINUX", "/dev/usb/lp0", "~/.local/state", "./scripts/start.sh",
                       "THE DEBIAN PACKAGE"};
  const char* other[] = {"15. ON THIS SYSTEM: WINDOWS", "%LOCALAPPDATA%", "Documents\\VORTAN"};
#endif
  for (const char* text : own) EXPECT_NE(manual.find(text), std::string::npos) << text;
  for (const char* text : other) EXPECT_EQ(manual.find(text), std::string::npos) << text;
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
