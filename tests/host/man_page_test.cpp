// The manual page says what the program takes: every option of its usage and
// every setting of the settings table, as the table words it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "host/cli.hpp"
#include "host/settings_table.hpp"

namespace vortan {
namespace {

std::string ManPage() {
  std::ifstream in(VORTAN_SOURCE_DIR "/packaging/vortan.1");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ManPage, ListsEverySettingAsTheTableSaysIt) {
  EXPECT_NE(ManPage().find(SettingsRoff()), std::string::npos) << "packaging/vortan.1 should hold:\n"
                                                               << SettingsRoff();
}

TEST(ManPage, NamesEveryOptionOfTheUsage) {
  const std::string page = ManPage();
  const std::string usage = kUsage;
  const std::regex option("--[a-z-]+");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it)
    options.insert(it->str());
  EXPECT_GT(options.size(), 15U);
  for (const std::string& o : options) {
    std::string roff;
    for (const char c : o) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    const std::regex named("\\.B[IR]? " + std::regex_replace(roff, std::regex("\\\\"), "\\\\") + "([ \"\n])");
    EXPECT_TRUE(std::regex_search(page, named)) << o;
  }
}

}  // namespace
}  // namespace vortan
