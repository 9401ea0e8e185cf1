#include "host/host_settings.hpp"

#include "host/process_env.hpp"

namespace vortan {

namespace {

std::string Absolute(const std::string& path, const std::string& base) {
  if (path.empty() || path.front() == '/') return path;
#ifdef _WIN32
  // C:\DESIGNS, C:/DESIGNS and \\SERVER\SHARE.
  if (path.front() == '\\' || (path.size() > 1 && path[1] == ':')) return path;
#endif
  return base + "/" + path;
}

}  // namespace

HostSettings ReadHostSettings(const EnvLookup& lookup, const std::string& startFolder) {
  HostSettings settings;
  settings.startFolder = startFolder;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::optional<std::string> folder = lookup(std::string("VORTAN_DRIVE_") + letter);
    if (folder && !folder->empty()) settings.drives[letter] = Absolute(*folder, startFolder);
  }
  if (std::optional<std::string> printer = lookup("VORTAN_PRINTER"); printer && !printer->empty()) {
    // A print queue is a name, not a path.
    settings.printer = printer->rfind("lp:", 0) == 0 ? *printer : Absolute(*printer, startFolder);
  }
  if (std::optional<std::string> paper = lookup("VORTAN_PAPER"); paper) {
    std::string lower = *paper;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == "a4") settings.paper = lower;
  }
  return settings;
}

HostSettings HostSettingsFromProcess() {
  return ReadHostSettings(EnvironmentValue, CurrentFolder());
}

std::string PrinterPath(const HostSettings& settings) {
  return settings.printer.empty() ? settings.startFolder + "/VORTAN.PRN" : settings.printer;
}

}  // namespace vortan
