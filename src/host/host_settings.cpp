#include "host/host_settings.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vortan {

namespace {

std::string Absolute(const std::string& path, const std::string& base) {
  if (path.empty() || path.front() == '/') return path;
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
  std::string cwd = ".";
  for (std::size_t size = 4096; size <= (1u << 20); size *= 2) {
    std::vector<char> buffer(size);
    if (getcwd(buffer.data(), size) != nullptr) {
      cwd = buffer.data();
      break;
    }
    if (errno != ERANGE) break;
  }
  return ReadHostSettings(
      [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      },
      cwd);
}

std::string PrinterPath(const HostSettings& settings) {
  return settings.printer.empty() ? settings.startFolder + "/VORTAN.PRN" : settings.printer;
}

}  // namespace vortan
