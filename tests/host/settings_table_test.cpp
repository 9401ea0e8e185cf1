#include "host/settings_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/console_font.hpp"
#include "support/run_vortan.hpp"

namespace vortan {
namespace {

HostSettings Read(const std::map<std::string, std::string>& env) {
  return ReadHostSettings(
      [&](const std::string& name) -> std::optional<std::string> {
        const auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
      },
      "/home/knit");
}

TEST(SettingsTable, GoodValuesAreTakenAndBadOnesWarnOnceWithTheFallBack) {
  struct Case {
    std::string name, value, warning;
  };
  const Case cases[] = {
      {"VORTAN_PAPER", "A4", ""},
      {"VORTAN_PAPER", "letter", ""},
      {"VORTAN_PAPER", "", ""},
      {"VORTAN_PAPER", "a5", "VORTAN_PAPER: \"a5\" is not letter or a4; using letter"},
      {"VORTAN_MOUSE", "0", ""},
      {"VORTAN_MOUSE", "yes", "VORTAN_MOUSE: \"yes\" is not 0 or 1; using 1"},
      {"VORTAN_PRINTER", "lp:", "VORTAN_PRINTER: \"lp:\" names no queue; printing to VORTAN.PRN"},
      {"VORTAN_PRINTER", "lp:knit", ""},
      {"VORTAN_DEBUG", "", ""},
      {"VORTAN_DRIVE_B", "floppy", ""},
      {"VORTAN_MAX_FLOAT", "24", ""},
      {"VORTAN_GAUGE", "28,36", ""},
      {"VORTAN_GAUGE", "28", "VORTAN_GAUGE: \"28\" is not STITCHES,ROWS; using 30,40"},
      {"VORTAN_GAUGE", "0,40", "VORTAN_GAUGE: \"0,40\" is not STITCHES,ROWS; using 30,40"},
      {"VORTAN_MAX_FLOAT", "25", "VORTAN_MAX_FLOAT: \"25\" is not 2 to 24; using 7"},
      {"VORTAN_MAX_FLOAT", "1", "VORTAN_MAX_FLOAT: \"1\" is not 2 to 24; using 7"},
      {"VORTAN_MAX_FLOAT", "x9", "VORTAN_MAX_FLOAT: \"x9\" is not 2 to 24; using 7"},
  };
  for (const Case& c : cases) {
    const HostSettings s = Read({{c.name, c.value}});
    if (c.warning.empty()) {
      EXPECT_TRUE(s.warnings.empty()) << c.name << "=" << c.value << ": " << s.warnings.front();
    } else {
      EXPECT_EQ(s.warnings, std::vector<std::string>{c.warning}) << c.name << "=" << c.value;
    }
  }
  const HostSettings taken = Read({{"VORTAN_PAPER", "A4"},
                                   {"VORTAN_MOUSE", "0"},
                                   {"VORTAN_DEBUG", ""},
                                   {"VORTAN_DRIVE_B", "floppy"},
                                   {"VORTAN_FONT_DIR", "fonts"},
                                   {"VORTAN_PRINTER", "lp:knit"},
                                   {"VORTAN_MAX_FLOAT", "9"},
                                   {"VORTAN_GAUGE", "28,36"}});
  EXPECT_EQ(taken.paper, "a4");
  EXPECT_FALSE(taken.mouse);
  EXPECT_TRUE(taken.debug);
  EXPECT_EQ(taken.drives, (std::map<char, std::string>{{'B', "/home/knit/floppy"}}));
  EXPECT_EQ(taken.fontFolder, "/home/knit/fonts");
  EXPECT_EQ(taken.printer, "lp:knit");
  EXPECT_EQ(taken.maxFloat, 9);
  EXPECT_EQ(taken.gaugeStitches, 28);
  EXPECT_EQ(taken.gaugeRows, 36);
  const HostSettings unset = Read({});
  EXPECT_EQ(unset.paper, "letter");
  EXPECT_TRUE(unset.mouse);
  EXPECT_FALSE(unset.debug);
  EXPECT_EQ(unset.maxFloat, 7);
  EXPECT_EQ(unset.fontFolder, DefaultFontFolder());
}

TEST(SettingsTable, TheReadmeListsEverySettingAsTheTableSaysIt) {
  std::ifstream in(VORTAN_SOURCE_DIR "/README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  EXPECT_NE(readme.str().find(SettingsMarkdown()), std::string::npos) << "README.md should hold this table:\n"
                                                                      << SettingsMarkdown();
}

TEST(SettingsTable, TheProgramWarnsOnStandardErrorAndGoesOn) {
  const std::string folder = (std::filesystem::temp_directory_path() / "vortan_settings_test").string();
  std::filesystem::create_directories(folder);
  const testing::RunResult r =
      testing::RunVortan(folder, "VORTAN_PAPER=a5", "--headless --keys 'Q' </dev/null 2>&1 >/dev/null | cat");
  EXPECT_EQ(r.output, "vortan: VORTAN_PAPER: \"a5\" is not letter or a4; using letter\n");
  EXPECT_EQ(r.status, 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vortan
