#include "host/whole_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "program/pattern_design.hpp"
#include "support/run_vortan.hpp"

namespace vortan {
namespace {

using testing::RunVortan;
using testing::TempFolder;

bool WorkFilesLeft(const TempFolder& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().string().ends_with(".vortan-work")) return true;
  }
  return false;
}

// A disc that fills up: the process may write files of at most 4 blocks.
constexpr const char* kSmallDisc = "trap '' XFSZ; ulimit -f 4;";

TEST(WholeOutputs, ABatchOutputThatCannotBeWrittenLeavesTheOldFileExactlyAsItWas) {
  const struct {
    const char* args;
    const char* out;
  } cases[] = {
      {"--convert rose.kd out.KD", "out.KD"},
      {"--convert rose.kd out.png --cell 8", "out.png"},
      {"--print rose.kd mylar out.prn", "out.prn"},
      {"--print rose.kd colour out.pdf", "out.pdf"},
      {"--render-print chart.prn out.pdf", "out.pdf"},
      {"--render-print chart.prn out.png --dpi 100", "out.png"},
  };
  TempFolder dir;
  dir.write("rose.kd", testing::PatternDesign());
  ASSERT_EQ(RunVortan(dir.path(), "", "--print rose.kd colour chart.prn").status, 0);
  const std::string old = "the knitter's file, 43 bytes, kept as it is.";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    dir.write(c.out, old);
    const testing::RunResult r = RunVortan(dir.path(), kSmallDisc, c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("vortan: "), std::string::npos) << r.output;
    EXPECT_EQ(dir.read(c.out), old);
    EXPECT_FALSE(WorkFilesLeft(dir));
    // With room on the disc the same command replaces it.
    EXPECT_EQ(RunVortan(dir.path(), "", c.args).status, 0);
    EXPECT_NE(dir.read(c.out), old);
    EXPECT_FALSE(WorkFilesLeft(dir));
  }
}

TEST(WholeOutputs, APngSeriesIsWrittenEveryPageOrNone) {
  TempFolder dir;
  dir.write("rose.kd", testing::PatternDesign());
  ASSERT_EQ(RunVortan(dir.path(), "", "--print rose.kd colour chart.prn").status, 0);
  dir.write("out.png", "page 1 before");
  dir.write("out-2.png", "page 2 before");
  // The third page cannot be made: a folder stands where its work file goes.
  std::filesystem::create_directory(dir.file("out-3.png.vortan-work"));
  const testing::RunResult r = RunVortan(dir.path(), "", "--render-print chart.prn out.png --dpi 50");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "vortan: cannot write out-3.png\n");
  EXPECT_EQ(dir.read("out.png"), "page 1 before");
  EXPECT_EQ(dir.read("out-2.png"), "page 2 before");
  EXPECT_FALSE(dir.exists("out-3.png"));
  EXPECT_FALSE(dir.exists("out.png.vortan-work") || dir.exists("out-2.png.vortan-work"));
}

TEST(WholeOutputs, AReplacedFileKeepsItsPermissionsAndALinkLeadsToItsFile) {
  TempFolder dir;
  dir.write("real.txt", "old");
  chmod(dir.file("real.txt").c_str(), 0600);
  std::filesystem::create_symlink("real.txt", dir.file("link.txt"));
  EXPECT_TRUE(WriteFilesWhole({OutputOf(dir.file("link.txt"), "new")}));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
  EXPECT_EQ(dir.read("real.txt"), "new");
  struct stat st {};
  ASSERT_EQ(stat(dir.file("real.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600U);
  // A producer that fails half way changes nothing.
  const std::string path = dir.file("real.txt");
  const OutputFile half{path, [](const ByteSink& out) { return out("partial") && false; }};
  const Outcome written = WriteFilesWhole({half});
  ASSERT_FALSE(written);
  EXPECT_EQ(written.failure().text, path);
  EXPECT_EQ(dir.read("real.txt"), "new");
  EXPECT_FALSE(WorkFilesLeft(dir));
}

}  // namespace
}  // namespace vortan
