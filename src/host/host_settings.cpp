#include "host/host_settings.hpp"

#include "host/console_font.hpp"
#include "host/dos_names.hpp"
#include "host/process_env.hpp"
#include "host/settings_table.hpp"

namespace vortan {

HostSettings ReadHostSettings(const EnvLookup& lookup, const std::string& startFolder) {
  HostSettings settings;
  settings.startFolder = startFolder;
  settings.fontFolder = DefaultFontFolder();
  const auto take = [&](const SettingRow& row, const std::string& name) {
    const std::optional<std::string> value = lookup(name);
    if (!value || row.apply == nullptr) return;
    std::string warning = row.apply(settings, name, *value);
    if (!warning.empty()) settings.warnings.push_back(std::move(warning));
  };
  for (const SettingRow& row : SettingsTable()) {
    const std::string name(row.name);
    if (name.ends_with("_x")) {
      for (char letter = 'A'; letter <= 'Z'; ++letter) take(row, name.substr(0, name.size() - 1) + letter);
    } else {
      take(row, name);
    }
  }
  settings.homeFolder = lookup(HomeVariable()).value_or("");
  return settings;
}

HostSettings HostSettingsFromProcess() {
  return ReadHostSettings(EnvironmentValue, CurrentFolder());
}

void AddLibraryDrive(HostSettings& settings, const std::vector<std::string>& dataFolders) {
  if (settings.drives.contains('L')) return;
  for (const std::string& folder : dataFolders) {
    if (!IsHostFolder(folder + "/library")) continue;
    settings.drives['L'] = folder + "/library";
    settings.readOnlyDrives.insert('L');
    return;
  }
}

std::string PrinterPath(const HostSettings& settings) {
  return settings.printer.empty() ? settings.startFolder + "/VORTAN.PRN" : settings.printer;
}

}  // namespace vortan
