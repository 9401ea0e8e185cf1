#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vortan {

// Where DOS drives and the printer are on this host. Built from the process
// environment by main, or by hand in tests.
struct HostSettings {
  std::string startFolder;             // absolute; the current folder and, by default, drive C:
  std::map<char, std::string> drives;  // upper-case letter -> absolute host folder
  std::string printer;                 // host device or file, or lp:QUEUE; empty: VORTAN.PRN in startFolder
  std::string paper = "letter";        // of rendered printouts: "letter" or "a4"
};

using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Reads VORTAN_DRIVE_A .. VORTAN_DRIVE_Z, VORTAN_PRINTER and VORTAN_PAPER
// through lookup; relative folders are taken from startFolder.
HostSettings ReadHostSettings(const EnvLookup& lookup, const std::string& startFolder);

// The settings of this process: its environment and its working folder.
HostSettings HostSettingsFromProcess();

// The host path the printer output goes to.
std::string PrinterPath(const HostSettings& settings);

}  // namespace vortan
