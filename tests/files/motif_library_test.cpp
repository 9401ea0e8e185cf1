// The motif library on drive L: as every build ships it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frame/floats.hpp"
#include "library/motifs.hpp"
#include "support/run_vortan.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using library::MotifDrawing;
using testing::Session;

const std::string kLibrary = VORTAN_SOURCE_DIR "/library";

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Session::Options WithLibrary() {
  Session::Options o;
  o.installFolder = VORTAN_SOURCE_DIR;
  return o;
}

TEST(MotifLibrary, HoldsTheGeneratorsMotifsAndNoOtherFiles) {
  const std::vector<MotifDrawing> motifs = library::Motifs();
  EXPECT_GE(motifs.size(), 40U);
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kLibrary))
    files.insert(entry.path().filename().string());
  std::set<std::string> named;
  std::set<std::size_t> repeats;
  for (const MotifDrawing& m : motifs) {
    SCOPED_TRACE(m.name);
    named.insert(m.name + ".KD");
    repeats.insert(m.rows.front().size());
    EXPECT_LE(m.name.size(), 8U);
    EXPECT_EQ(m.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    EXPECT_GE(m.rows.size(), 36U);
    EXPECT_TRUE(FileBytes(kLibrary + "/" + m.name + ".KD") == library::MotifFile(m))
        << "library/ is as tools/library writes it (vortan_make_library library)";
  }
  EXPECT_EQ(files, named);
  EXPECT_EQ(repeats, (std::set<std::size_t>{4, 6, 8, 12, 24}));
}

TEST(MotifLibrary, EveryMotifLoadsFromLInTwoColoursAndPassesTheFloatRule) {
  Session s(WithLibrary());
  s.start();
  for (const MotifDrawing& m : library::Motifs()) {
    SCOPED_TRACE(m.name);
    s.type("LD\\BL:" + m.name + "\\R").run();
    const DesignState& d = s.state().design;
    ASSERT_EQ(s.state().errorCode, 0);
    EXPECT_EQ(d.designName, ("L:" + m.name + "          ").substr(0, 10));
    EXPECT_EQ(d.foreColour, library::kContrast);
    EXPECT_EQ(d.backColour, library::kGround);
    const int width = static_cast<int>(m.rows.front().size());
    const int rows = static_cast<int>(m.rows.size());
    // Row 1 of the drawing is its last line; stitch 1 its first character.
    EXPECT_EQ(CellColour(d, 1, kGridSize), m.rows.back()[0] == '#' ? library::kContrast : library::kGround);
    int cells[16] = {};
    for (char c : d.designGrid) ++cells[static_cast<unsigned char>(c) & 0x0F];
    EXPECT_EQ(cells[library::kGround] + cells[library::kContrast], kGridCells);
    const KnitRange repeat{kGridSize - rows + 1, kGridSize, 1, width, KnitRange::From::kBlock};
    EXPECT_TRUE(LongFloats(d, repeat, kDefaultMaxFloat).empty());
  }
}

TEST(MotifLibrary, TheFileListShowsLAndAWriteThereFailsWith70) {
  Session s(WithLibrary());
  s.start();
  s.type("LD\\BL:DIAMOND\\R").run();
  SetCellColour(s.state().design, 1, 1, 4);
  // Saving under the library's name: "Permission denied", and the file is as shipped.
  s.type("S\\R").run();
  EXPECT_EQ(s.screen().text(25, 5, 46), "Disc or file with same name is write protected");
  EXPECT_EQ(s.state().errorCode, 70);
  s.type(" ").run();
  for (const MotifDrawing& m : library::Motifs()) {
    if (m.name == "DIAMOND") {
      EXPECT_TRUE(FileBytes(kLibrary + "/DIAMOND.KD") == library::MotifFile(m));
    }
  }
  EXPECT_FALSE(std::filesystem::exists(kLibrary + "/DIAMOND.K$$"));
  EXPECT_FALSE(std::filesystem::exists(kLibrary + "/DIAMOND.KBF"));
  // The file list of drive L: names the motifs in order.
  s.type("?\\RL").run();
  EXPECT_EQ(s.screen().text(7, 7, 8), "BIRDEYE2");
  EXPECT_EQ(s.screen().text(8, 7, 8), "BIRDSEYE");
}

TEST(MotifLibrary, TheUsersDriveLTakesItsPlace) {
  testing::TempFolder own;
  HostSettings settings;
  settings.drives['L'] = own.path();
  AddLibraryDrive(settings, {VORTAN_SOURCE_DIR});
  EXPECT_EQ(settings.drives['L'], own.path());
  EXPECT_TRUE(settings.readOnlyDrives.empty());
  HostSettings installed;
  AddLibraryDrive(installed, {"/nonexistent", VORTAN_SOURCE_DIR});
  EXPECT_EQ(installed.drives['L'], kLibrary);
  EXPECT_EQ(installed.readOnlyDrives, std::set<char>{'L'});
}

TEST(MotifLibrary, EveryMotifsCardIsWritten) {
  testing::TempFolder out;
  for (const MotifDrawing& m : library::Motifs()) {
    SCOPED_TRACE(m.name);
    const std::string args = "--card '" + kLibrary + "/" + m.name + ".KD' " + m.name + ".svg --width " +
                             std::to_string(m.rows.front().size());
    const testing::RunResult r = testing::RunVortan(out.path(), "", args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(out.read(m.name + ".svg").find("<svg"), std::string::npos);
  }
}

}  // namespace
}  // namespace vortan
