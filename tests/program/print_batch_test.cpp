#include "program/print_batch.hpp"

#include <gtest/gtest.h>

#include <string>

#include "files/design_format.hpp"
#include "print/print_charts.hpp"
#include "program/pattern_design.hpp"
#include "support/run_vortan.hpp"

namespace vortan {
namespace {

using testing::RunVortan;
using testing::Session;

TEST(PrintBatch, TheStreamEqualsThePrintCommandsOwn) {
  const struct {
    const char* keys;  // after Load; "Print next page?" is answered as it comes
    const char* args;
  } cases[] = {
      {"PC1", "colour out.prn"},
      {"PL12\\RPP3", "punch out.prn --section 3 --margin 12"},
      {"PM2", "mylar out.prn --section 2"},
      {"PDC", "drawing out.prn --mode c"},
      {"PL5\\RPDR", "drawing out.prn --mode R --margin 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    Session s;
    s.start();
    s.folder().write("ROSE.KD", testing::PatternDesign(15, 3, 10));
    s.type("LD\\BROSE\\R").run();
    s.printer().ClearBytes();
    // Every "Print next page?" is answered "Y" when it is asked.
    s.host().OnIdle([&s] {
      if (s.screen().text(25, 6, 16) == "Print next page?" && s.host().KeysLeft() == 0) s.host().AddKey("Y");
    });
    s.type(c.keys).run();
    ASSERT_FALSE(s.printer().bytes().empty());
    const testing::RunResult r = RunVortan(s.folder().path(), "", std::string("--print ROSE.KD ") + c.args);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(s.folder().read("out.prn"), s.printer().bytes());
  }
}

TEST(PrintBatch, RendersTrueSizePagesAndRefusesWhatItCannotPrint) {
  testing::TempFolder dir;
  dir.write("ROSE.KD", testing::PatternDesign(15, 3, 10));
  ASSERT_EQ(RunVortan(dir.path(), "", "--print ROSE.KD mylar rose.pdf").status, 0);
  EXPECT_EQ(dir.read("rose.pdf").substr(0, 5), "%PDF-");
  ASSERT_EQ(RunVortan(dir.path(), "", "--print ROSE.KD colour rose.png --dpi 20 --paper a4").status, 0);
  EXPECT_TRUE(dir.exists("rose-3.png")) << "three pages of 50 rows";
  const struct {
    const char* args;
    int status;
    std::string message;
  } cases[] = {
      {"--print ROSE.KD weave x.prn", 1, "vortan: weave: the chart is " + BatchChartNames() + "\n"},
      {"--print ROSE.KD colour x.prn --section 4", 2,
       "vortan: --section 4: takes 1 to 3 (see vortan --help)\n"},
      {"--print ROSE.KD drawing x.prn --mode Q", 2,
       "vortan: --mode Q: takes M, R, F, B or C (see vortan --help)\n"},
      {"--print NONE.KD colour x.prn", 1, "vortan: NONE.KD: cannot be read\n"},
      {"--print ROSE.KD colour nofolder/x.prn", 1, "vortan: nofolder/x.prn: cannot be written\n"},
  };
  for (const auto& c : cases) {
    const testing::RunResult r = RunVortan(dir.path(), "", c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.output, c.message) << c.args;
  }
  EXPECT_EQ(RunVortan(dir.path(), "", "--print ROSE.KD colour x.txt").status, 2);
}

}  // namespace
}  // namespace vortan
