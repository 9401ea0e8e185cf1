// The manual page says what the program takes: every option of its usage and
// every setting of the settings table, as the table words it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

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

// The options of a text: "--" and the lower-case letters and dashes after it.
std::set<std::string> OptionsOf(const std::string& text) {
  std::set<std::string> options;
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) {
    std::size_t end = at + 2;
    while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '-')) ++end;
    if (end > at + 2) options.insert(text.substr(at, end - at));
    at = end;
  }
  return options;
}

// The page sets the option in bold at a line's start (.B, .BI or .BR), the
// whole option: a blank, a quote or the line's end follows it.
bool SetsInBold(const std::string& page, const std::string& option) {
  std::string roff;
  for (const char c : option) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  for (const char* macro : {".B ", ".BI ", ".BR "}) {
    const std::string wanted = macro + roff;
    for (std::size_t at = page.find(wanted); at != std::string::npos; at = page.find(wanted, at + 1)) {
      const std::size_t after = at + wanted.size();
      if (after < page.size() && std::string_view(" \"\n").find(page[after]) != std::string_view::npos)
        return true;
    }
  }
  return false;
}

TEST(ManPage, NamesEveryOptionOfTheUsage) {
  const std::string page = ManPage();
  const std::set<std::string> options = OptionsOf(kUsage);
  EXPECT_GT(options.size(), 15U);
  for (const std::string& o : options) EXPECT_TRUE(SetsInBold(page, o)) << o;
}

}  // namespace
}  // namespace vortan
