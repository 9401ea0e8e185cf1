#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/host_settings.hpp"

namespace vortan {

// One setting of the environment: how the user names it, what it takes, and
// how it enters the host's settings. The README's table and the manual page
// are written from these rows.
struct SettingRow {
  std::string_view name;         // a name ending in "_x" stands for one per letter A to Z
  std::string_view meaning;      // one line, for the tables
  std::string_view defaultText;  // what holds when it is not set
  // Takes a set value into the settings; returns the warning for a value it
  // cannot take (naming what it fell back to), or "" when it took it. A row
  // without one is read by a library, not by us.
  std::string (*apply)(HostSettings& settings, const std::string& name, const std::string& value);
};

std::span<const SettingRow> SettingsTable();

// The rows as the README shows them (a Markdown table) or as the manual page
// does (roff tagged paragraphs).
std::string SettingsMarkdown();
std::string SettingsRoff();

}  // namespace vortan
